#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson20() {
    return {
        // Three sums that make 10, each of them twice.
        {.templates = {cardsToTen(each(6), {5, 5, 10, 5, 5, 10, 6, 4, 10, 6, 4, 10, 8, 2, 10, 8, 2, 10})},
         .verdict = templateCheck()},

        // Four sums up to 10.
        {.templates = {cardsToTen({3, 3, 3, 3, 3, 3, 3, 3, 3, 6}, {4, 6, 10, 6, 3, 9, 3, 7, 10, 4, 3, 7})},
         .verdict = templateCheck()},

        // Four sums that make 10; each pair may lie either way round.
        {.templates = {cardsToTen({3, 3, 3, 3, 3, 3, 3, 3, 3, 10}, {7, 3, 10, 8, 2, 10, 5, 5, 10, 9, 1, 10})},
         .verdict =
             areaRule({fixed({2, 5, 8, 11}, "10"), eitherOrder({0, 1}, "7", "3"),
                       eitherOrder({3, 4}, "8", "2"), fixed({6, 7}, "5"), eitherOrder({9, 10}, "9", "1")})},

        // Any four pairs that make 10; beside each area a picture shows the number laid on it.
        {.templates = {use<Drag_FillNum_AndJump>({.jumpName = "mfc",
                                                  .btnNums = {2, 3, 4, 5, 5, 6, 7, 8},
                                                  .ans = placeholder(8),
                                                  .jumpArea = range(0, 7)})},
         .verdict = areaRule({orSay("1a", {pairSums(0, 7, 10)})})},

        // Nine answers: every number from 1 to 9 once.
        {.templates = {cardsToTen({2, 2, 2, 2, 2, 2, 1, 1, 1, 1}, {9, 8, 5, 7, 2, 3, 6, 4, 1})},
         .verdict = templateCheck()},

        // Two sums that make 10.
        {.templates = {cardsToTen(each(2), {5, 5, 10, 7, 3, 10})}, .verdict = templateCheck()},
    };
}

}  // namespace games
