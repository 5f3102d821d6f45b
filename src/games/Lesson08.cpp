#include "Lumerind/Games/Counting.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson08() {
    return {
        // Three sums; the card 5 is left over.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 1, 1, 2, 2, 3, 4, 3, 3, 5}, .ans = {3, 1, 4, 1, 2, 3, 2, 1, 3}})},
         .verdict = templateCheck()},

        // Three sums that need every card.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 1, 2, 2, 2, 3, 3, 4, 4}, .ans = {2, 2, 4, 1, 2, 3, 3, 1, 4}})},
         .verdict = templateCheck()},

        // Four sums that need every card.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4}, .ans = {1, 1, 2, 1, 3, 4, 2, 1, 3, 2, 2, 4}})},
         .verdict = templateCheck()},

        // Three numbers, and ten of thirteen counters shared out among four plates.
        {.templates = {use<Drag_FillNum>({.btnNums = {1, 1, 4, 1, 2, 4, 2, 2, 3, 3}, .ans = {2, 4, 2}}),
                       use<Drag_Free_NoCopy_CountArea>({.btnName = "mc",
                                                        .areaName = "areapan",
                                                        .btnCount = 13,
                                                        .areaCount = 4,
                                                        .ans = {2, 4, 2, 2}})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},
    };
}

}  // namespace games
