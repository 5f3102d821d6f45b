#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/CopyPalettes.h"
#include "games/Lessons.h"

namespace games {

Chain lesson04() {
    return {
        // Five items in magenta and the last in green.
        {.templates = {use<Print_Color>(
             {.btnCount = 6, .colors = {0x18FC02, 0xFC01FC}, .ans = {1, 1, 1, 1, 1, 0}})},
         .verdict = templateCheck()},

        // Free play with copies of three pieces.
        {.templates = {use<Drag_Free_Copy>({.btnCount = 3, .limits = each(200)})}},

        // The first item in the first colour, the other four in the second.
        {.templates = {use<Print_Jump>(
             {.btnCount = 5, .colorCount = 2, .ans = {2, 3, 3, 3, 3}, .colorName = "btnC"})},
         .verdict = templateCheck()},

        // Seven of eight pieces have a place; pieces 5 to 7 are alike, and piece 0 is left over.
        {.templates = {use<Drag_Fill2>({.areas = 7, .btnCount = 8})},
         .verdict = checkBy(&Drag_Fill2::Check2, {{1}, {3}, {5, 6, 7}, {5, 6, 7}, {2}, {5, 6, 7}, {4}})},
    };
}

}  // namespace games
