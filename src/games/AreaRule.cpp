/*
 * Builds verdicts from small conditions on the texts of a game's areas. Each factory returns a
 * closure that holds copies of its arguments, so a rule can be put together once and applied at
 * each check. `areaRule` collects the texts at that moment and hands the same list to its parts,
 * which don't change it. Areas are read with `at`, so an index outside the list throws.
 */
#include "games/AreaRule.h"

#include <algorithm>

#include "stage/Trace.h"

namespace games {

namespace {

int numberIn(const AreaTexts& texts, int area) { return numberOf(texts.at(area)); }

int countOf(const AreaTexts& texts) { return static_cast<int>(texts.size()); }

std::array<int, 2> pairFrom(const AreaTexts& texts, int area) {
    return {numberIn(texts, area), numberIn(texts, area + 1)};
}

// Stops at the first part that fails, so later parts write no diagnostics. An empty list holds.
bool allHold(const std::vector<RulePart>& parts, const AreaTexts& texts) {
    return std::ranges::all_of(parts, [&](const RulePart& part) { return part(texts); });
}

}  // namespace

Judge areaRule(const std::vector<RulePart>& parts, int instance) {
    return [=](const Instances& instances) {
        Instance& cards = *instances.at(instance);
        // The result is dropped, but the call must stay ahead of the loop, which reads what it
        // leaves in the areas.
        cards.check();
        AreaTexts texts;
        for (const Clip* area : cards.answerAreas()) texts.push_back(area->textField("txt").text);
        return allHold(parts, texts);
    };
}

Key placeholder(int areas) { return Key(areas, 1); }

RulePart orSay(const std::string& line, const std::vector<RulePart>& parts) {
    return [=](const AreaTexts& texts) {
        if (allHold(parts, texts)) return true;
        stage::trace(line);
        return false;
    };
}

// Entry i of the key is for area i: {3, 5} wants 3 on area 0 and 5 on area 1. Areas beyond the key
// aren't judged.
RulePart ownKey(const Key& key) {
    std::vector<RulePart> entries;
    for (int area = 0; const int number : key) entries.push_back(oneOf(area++, {number}));
    return orSay("4", entries);
}

RulePart pairSums(int first, int last, int total) {
    return [=](const AreaTexts& texts) {
        // `last` is the second area of the last pair. With areas 0 to 3 and total 5, the texts 1,
        // 4, 2, 3 hold, as 1 + 4 and 2 + 3 are both 5.
        for (int area = first; area < last; area += 2) {
            const auto [left, right] = pairFrom(texts, area);
            if (left + right != total) return false;
        }
        return true;
    };
}

RulePart equalAreas(int one, int other) {
    return [=](const AreaTexts& texts) { return numberIn(texts, one) == numberIn(texts, other); };
}

RulePart oneOf(int area, const std::vector<int>& numbers) {
    return [=](const AreaTexts& texts) { return std::ranges::count(numbers, numberIn(texts, area)) > 0; };
}

// Needs an even number of areas, as a lone last one has no partner to read. With 1, 4, 2, 3, 1, 4
// the first and third pairs clash; 4, 1 in third place would pass.
RulePart distinctPairs(std::array<int, 2> forbidden) {
    return [=](const AreaTexts& texts) {
        for (int area = 0; area < countOf(texts); area += 2) {
            const auto pair = pairFrom(texts, area);
            if (pair == forbidden) return false;
            for (int later = area + 2; later < countOf(texts); later += 2) {
                if (pairFrom(texts, later) != pair) continue;
                stage::trace("2");
                return false;
            }
        }
        return true;
    };
}

RulePart fixed(const std::vector<int>& areas, const std::string& text) {
    return [=](const AreaTexts& texts) {
        return std::ranges::all_of(areas, [&](int area) { return texts.at(area) == text; });
    };
}

RulePart eitherOrder(std::array<int, 2> areas, const std::string& a, const std::string& b) {
    return [=](const AreaTexts& texts) {
        const std::string& left = texts.at(areas[0]);
        const std::string& right = texts.at(areas[1]);
        return (left == a && right == b) || (left == b && right == a);
    };
}

RulePart mirrored(std::array<int, 4> areas, const std::string& a, const std::string& b) {
    return [=, firstPair = eitherOrder({areas[0], areas[1]}, a, b)](const AreaTexts& texts) {
        const auto [p, q, r, s] = areas;
        return firstPair(texts) && texts.at(r) == texts.at(q) && texts.at(s) == texts.at(p);
    };
}

}  // namespace games
