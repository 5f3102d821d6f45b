#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/Verdicts.h"

// A game's own rule over the number cards that lie on its areas. Areas are given by their index.
namespace games {

/// For each area the text of the card on it, or the empty text.
using AreaTexts = std::vector<std::string>;
using RulePart = std::function<bool(const AreaTexts&)>;

/// Lets the number-card template read its areas, whatever its own check says of them, then applies `parts`
/// in order until one fails.
Judge areaRule(const std::vector<RulePart>& parts, int instance = 0);

/// A set-up key that only gives the number of areas.
Key placeholder(int areas);

/// Applies `parts` in order, and writes the diagnostic `line` if one fails.
RulePart orSay(const std::string& line, const std::vector<RulePart>& parts);

// These reckon with numbers, and an empty area reads as 0.

/// The areas from the first on hold the numbers of `key`; else the diagnostic line "4".
RulePart ownKey(const Key& key);
/// Taken two by two, the areas from `first` to `last` add up to `total`.
RulePart pairSums(int first, int last, int total);
RulePart equalAreas(int one, int other);
RulePart oneOf(int area, const std::vector<int>& numbers);
/// Taken two by two, the areas never hold `forbidden`, nor the same pair twice; the latter writes the
/// diagnostic line "2". A pair the other way round is another pair.
RulePart distinctPairs(std::array<int, 2> forbidden);

// These compare texts, and an empty area matches nothing.

/// Each of `areas` shows `text`.
RulePart fixed(const std::vector<int>& areas, const std::string& text);
RulePart eitherOrder(std::array<int, 2> areas, const std::string& a, const std::string& b);
/// The four areas show a, b, b, a or b, a, a, b.
RulePart mirrored(std::array<int, 4> areas, const std::string& a, const std::string& b);

}  // namespace games
