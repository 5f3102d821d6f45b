#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/NumberCards.h"
#include "Lumerind/Games/Toggles.h"
#include "games/Lessons.h"

namespace games {

Chain lesson07() {
    return {
        // Free play with number cards.
        {.templates = {use<Drag_FillNum>({.btnNums = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4}, .areas = 8})}},

        // 5 is 4 and 1, 1 and 4 make 5, and 5 is 3 and 2.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 2, 5, 4, 5, 1, 2, 3, 4, 5}, .ans = {5, 4, 1, 1, 4, 5, 5, 3, 2}})},
         .verdict = templateCheck()},

        // Free play: twenty items and two colours.
        {.templates = {use<Print_Jump>(
             {.btnName = "hua", .btnCount = 20, .colorCount = 2, .colorName = "btnC"})}},

        // Pieces 0 and 1 belong together, and so do 2 and 3; the pairs may lie anywhere and either way round.
        {.templates = {use<Drag_Fill>({.btnName = "mc", .ans = {0, 1, 2, 3}})},
         .verdict = setUpKeyOr({{1, 0, 2, 3},
                                {0, 1, 3, 2},
                                {1, 0, 3, 2},
                                {2, 3, 0, 1},
                                {2, 3, 1, 0},
                                {3, 2, 0, 1},
                                {3, 2, 1, 0}})},

        // The four ways to part 5.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, .ans = {1, 4, 2, 3, 4, 1, 3, 2}})},
         .verdict = templateCheck()},

        // Free play: twenty items to mark, and number cards.
        {.templates = {use<Click_SwitchV2>({.btnDefaultFrame = 1, .btnJumpFrame = 2, .btnCount = 20}),
                       use<Drag_FillNum>(
                           {.btnName = "mc", .btnNums = {1, 1, 2, 2, 3, 3, 4, 4}, .areas = 8})}},
    };
}

}  // namespace games
