#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson17() {
    return {
        // Fifteen fixed answers; then 2 and 7, 2 and 6, 3 and 5, each once in each order.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 9), .limits = each(6), .ans = placeholder(27)})},
         .verdict = areaRule({ownKey({2, 7, 9, 6, 2, 8, 3, 5, 8, 9, 9, 8, 8, 8, 8}),
                              orSay("1", {pairSums(15, 18, 9)}), orSay("2", {pairSums(19, 26, 8)}),
                              orSay("3", {equalAreas(15, 18), equalAreas(19, 22), equalAreas(23, 26)}),
                              oneOf(15, {2, 7}), oneOf(19, {2, 6}), oneOf(23, {3, 5})})},

        // Eight answers, each of them 8 or 9.
        {.templates = {cardsToTen(each(4), {8, 9, 8, 9, 9, 9, 8, 8})}, .verdict = templateCheck()},

        // Four sums that need every card.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {3, 3, 4, 4, 4, 5, 5, 6, 8, 8, 9, 9}, .ans = {4, 4, 8, 5, 4, 9, 3, 5, 8, 6, 3, 9}})},
         .verdict = templateCheck()},

        // Three fixed sums, each followed by the same sum once in each order.
        {.templates = {cardsToTen(
             each(27), {4, 5, 9, 4, 5, 9, 5, 4, 9, 2, 6, 8, 2, 6, 8, 6, 2, 8, 3, 6, 9, 3, 6, 9, 6, 3, 9})},
         .verdict = areaRule({fixed({0}, "4"), fixed({1}, "5"), fixed({2, 5, 8}, "9"), fixed({9}, "2"),
                              fixed({10}, "6"), fixed({11, 14, 17}, "8"), fixed({18}, "3"), fixed({19}, "6"),
                              fixed({20, 23, 26}, "9"), mirrored({3, 4, 6, 7}, "4", "5"),
                              mirrored({12, 13, 15, 16}, "2", "6"), mirrored({21, 22, 24, 25}, "3", "6")})},

        // Four sums; each pair may lie either way round.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 2, 3, 4, 5, 5, 7, 8, 8, 9, 9, 9}, .ans = {3, 5, 8, 5, 4, 9, 7, 2, 9, 1, 8, 9}})},
         .verdict = areaRule({fixed({2}, "8"), fixed({5, 8, 11}, "9"), eitherOrder({0, 1}, "3", "5"),
                              eitherOrder({3, 4}, "5", "4"), eitherOrder({6, 7}, "7", "2"),
                              eitherOrder({9, 10}, "1", "8")})},

        // Each of the last seven items goes with one of the first four.
        {.templates = {use<Link_Multi>(
             {.ans = {{5, 8}, {4}, {6, 9, 10}, {7}, {1}, {0}, {2}, {3}, {0}, {2}, {2}}})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
