#include "games/Lessons.h"

namespace games {

Chain lesson23() {
    return {
        // 4 and 4 make 8.
        {.templates = {cardsToTen(each(6), {4, 4, 8})}, .verdict = templateCheck()},

        // 8 take away 5 leaves 3.
        {.templates = {cardsToTen(each(6), {8, 5, 3})}, .verdict = templateCheck(), .repeatsTitle = true},

        // 6 and 4 make 10, and 10 parts into 8 and 2; each pair may lie either way round.
        {.templates = {cardsToTen(each(6), {6, 4, 10, 10, 8, 2})},
         .verdict = setUpKeyOr({{4, 6, 10, 10, 8, 2}, {6, 4, 10, 10, 2, 8}, {4, 6, 10, 10, 2, 8}})},

        // 7 take away 4 leaves 3.
        {.templates = {cardsToTen({1, 1, 1, 2, 1, 1, 1, 1, 1, 1}, {7, 4, 3})}, .verdict = templateCheck()},

        // Two take-aways and two sums; the two parts of each may lie either way round.
        {.templates = {cardsToTen(each(6), {6, 1, 5, 7, 5, 2, 6, 4, 10, 2, 7, 9})},
         .verdict = areaRule({fixed({0}, "6"), fixed({3}, "7"), fixed({8}, "10"), fixed({11}, "9"),
                              eitherOrder({1, 2}, "5", "1"), eitherOrder({4, 5}, "5", "2"),
                              eitherOrder({6, 7}, "6", "4"), eitherOrder({9, 10}, "7", "2")})},

        // 6 and 2 make 8, once in each order.
        {.templates = {cardsToTen(each(6), {6, 2, 8, 2, 6, 8})}, .verdict = setUpKeyOr({{2, 6, 8, 6, 2, 8}})},

        // 7 take away 4, and 7 take away 3; either may come first.
        {.templates = {cardsToTen(each(6), {7, 4, 3, 7, 3, 4})}, .verdict = setUpKeyOr({{7, 3, 4, 7, 4, 3}})},

        // Three sums.
        {.templates = {cardsToTen(each(6), {3, 5, 8, 4, 5, 9, 3, 4, 7})}, .verdict = templateCheck()},
    };
}

}  // namespace games
