#include "Lumerind/Games/NumberCards.h"
#include "Lumerind/Games/Toggles.h"
#include "games/Lessons.h"

namespace games {

Chain lesson25() {
    return {
        // Three numbers to find among the twenties and thirties.
        {.templates = {use<Drag_FillNum>({.btnNums = range(20, 39), .ans = {24, 36, 39}})},
         .verdict = templateCheck()},

        // The tens and ones of 33, 29, 36, 32 and 48.
        {.templates = {cardsToTen(each(6), {3, 3, 2, 9, 3, 6, 3, 2, 4, 8})}, .verdict = templateCheck()},

        // Four numbers, each to pick from two cards.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {19, 20, 25, 28, 15, 16, 29, 30}, .ans = {19, 16, 25, 30}})},
         .verdict = templateCheck()},

        // Items 2, 6, 9 and 12 marked, and no other.
        {.templates = {use<Click_JumpV2>({.btnDefaultFrame = 2,
                                          .btnJumpFrame = 1,
                                          .ans = {2, 2, 1, 2, 2, 2, 1, 2, 2, 1, 2, 2, 1, 2, 2, 2},
                                          .btnCount = 16})},
         .verdict = templateCheck()},

        // One number to find in the thirties, and one in the forties.
        {.templates = {use<Drag_FillNum>({.btnNums = {33, 34, 35, 36, 45, 46, 47, 48}, .ans = {35, 46}})},
         .verdict = templateCheck()},

        // Three numbers to find from 16 to 30.
        {.templates = {use<Drag_FillNum>({.btnNums = range(16, 30), .ans = {24, 21, 17}})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
