#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/Counting.h"
#include "Lumerind/Games/NumberCards.h"
#include "Lumerind/Games/Toggles.h"
#include "games/Lessons.h"

namespace games {

Chain lesson14() {
    return {
        // 7 and its two parts, three times.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 7), .limits = each(3), .ans = {7, 1, 6, 7, 2, 5, 7, 3, 4}})},
         .verdict = templateCheck()},

        // Free play: six rows of seven cells to tint red and yellow, and cards to lay anywhere.
        {.templates = {use<Drag_FillNumCopy>({.btnNums = range(1, 6), .limits = each(2)}),
                       use<Print_Color2>(
                           {.btnName = "btnA", .btnCount = 42, .colors = {0xFF0000, 0xFFFF00}})}},

        // From 6 down to 1, in cards and in counters; one counter is left over.
        {.templates = {use<Drag_FillNumCopy>(
                           {.btnNums = range(1, 6), .limits = each(6), .ans = {6, 5, 4, 3, 2, 1}}),
                       use<Drag_Free_NoCopy_CountAreaV2>({.btnName = "Btn",
                                                          .areaName = "Area",
                                                          .btnCount = 22,
                                                          .areaCount = 6,
                                                          .ans = {6, 5, 4, 3, 2, 1}})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},

        // Free play: 21 items to mark, and cards to lay anywhere.
        {.templates = {use<Drag_FillNumCopy>({.btnName = "Btn", .btnNums = range(1, 6), .limits = each(2)}),
                       use<Click_SwitchV2>({.btnDefaultFrame = 2, .btnJumpFrame = 1, .btnCount = 21})}},

        // Four sums that make 7.
        {.templates = {cardsToTen(each(12), {3, 4, 7, 6, 1, 7, 5, 2, 7, 2, 5, 7})},
         .verdict = templateCheck()},

        // Three pairs that make 7, with the second number of each laid out in counters.
        {.templates =
             {cardsToTen(each(6), {5, 2, 3, 4, 4, 3}),
              use<Drag_Free_NoCopy_CountArea>(
                  {.btnName = "Btn", .areaName = "Area", .btnCount = 10, .areaCount = 3, .ans = {2, 4, 3}})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},
    };
}

}  // namespace games
