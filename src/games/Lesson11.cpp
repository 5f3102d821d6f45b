#include "Lumerind/Games/Counting.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson11() {
    const CardTexts digits{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    return {
        // Free play: parting 6 four times over, with cards and with counters.
        {.templates = {use<Drag_FillNumCopy>(
                           {.btnNums = range(1, 6), .limits = {3, 3, 3, 3, 3, 4}, .areas = 8}),
                       use<Drag_Free_NoCopy_CountAreaV2>(
                           {.btnName = "fmc", .areaName = "fbtn", .btnCount = 24, .areaCount = 8})}},

        // 6 and its two parts, four times.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = digits, .limits = {3, 3, 3, 3, 3, 4, 3, 3, 3, 1}, .ans = placeholder(12)})},
         .verdict = areaRule({ownKey({6, 4, 2, 6, 1, 5, 6, 3, 3, 6, 2, 4})})},

        // Four different ways to part 6, other than 5 and 1. The counters are not judged.
        {.templates = {cardsToTen({3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, placeholder(8)),
                       use<Drag_Free_NoCopy_CountArea>(
                           {.btnName = "nnc", .areaName = "atn", .btnCount = 6, .areaCount = 2})},
         .verdict = areaRule({orSay("1a", {pairSums(0, 7, 6)}), distinctPairs({5, 1})})},

        // Four pairs that make 6.
        {.templates = {use<Drag_FillNumCopy>({.btnNums = digits, .limits = each(2), .ans = placeholder(8)})},
         .verdict = areaRule({ownKey({1, 5, 3, 3, 2, 4, 4, 2})})},

        // Three sums that make 6.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 9), .limits = {2, 2, 2, 2, 2, 3, 1, 1, 1}, .ans = placeholder(9)})},
         .verdict = areaRule({ownKey({3, 3, 6, 5, 1, 6, 4, 2, 6})})},

        // Three more sums that make 6.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = digits, .limits = {2, 2, 2, 2, 2, 3, 2, 2, 2, 2}, .ans = placeholder(9)})},
         .verdict = areaRule({ownKey({2, 4, 6, 1, 5, 6, 4, 2, 6})})},
    };
}

}  // namespace games
