#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

// Pages on which a pattern is made or carried on.
namespace volume {

/// Two of each kind, for four wagons in which the kinds must take turns.
Page takingTurnsPage(const std::string& sentence, const std::string& one, const std::string& other);

/// The same four things, for two baskets that each take one kind.
Page twoBasketsPage(const std::string& sentence, const std::string& one, const std::string& other);

/// A row that repeats `unit` for `shown` places, and then has `asked` empty ones.
struct PatternRow {
    std::vector<std::string> unit;
    int shown = 0;
    int asked = 0;
};
/// The empty places are to be filled from `pieces`.
Page carryOnPage(const std::string& sentence, const std::vector<PatternRow>& rows,
                 const std::vector<std::string>& pieces);

/// Free play: strings to thread with as many copies of three beads as the child likes.
Page threadingPage(const std::string& sentence, const std::vector<std::string>& beads);

}  // namespace volume
