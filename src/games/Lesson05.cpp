#include "Lumerind/Games/CopyPalettes.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson05() {
    return {
        // Six numbers to find, and every card is needed.
        {.templates = {use<Drag_FillNum>({.btnNums = {3, 4, 5, 6, 6, 8}, .ans = {3, 4, 8, 6, 5, 6}})},
         .verdict = templateCheck()},

        // Six numbers to find, with two kinds of counter that are not judged.
        {.templates =
             {use<Drag_FillNum>({.btnNums = {1, 2, 3, 4, 5, 6, 7, 3, 9, 6}, .ans = {6, 3, 4, 2, 6, 3}}),
              use<Drag_Free_Copy>({.btnCount = 2, .btnName = "Btn", .limits = each(9), .isSetTop = true})},
         .verdict = templateCheck()},

        // Six numbers to find among eleven cards.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 4, 5, 5, 6, 8, 8, 8, 8, 10, 5}, .ans = {8, 5, 8, 4, 8, 5}})},
         .verdict = templateCheck()},

        // Three numbers that count down, with counters that are not judged.
        {.templates = {use<Drag_FillNum>({.btnNums = range(1, 10), .ans = {4, 3, 2}}),
                       use<Drag_Free_Copy>(
                           {.btnCount = 1, .btnName = "Btn", .limits = each(10), .isSetTop = true})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
