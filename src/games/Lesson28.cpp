#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/Toggles.h"
#include "games/Lessons.h"

namespace games {

Chain lesson28() {
    return {
        // The values of six coins.
        {.templates = {cardsToTen({3, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {5, 1, 1, 5, 1, 10})},
         .verdict = templateCheck()},

        // The values of three more.
        {.templates = {cardsToTen({1, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {5, 1, 10})}, .verdict = templateCheck()},

        // Five pieces onto their places; the last two cross over.
        {.templates = {use<Drag_Fill>({.btnName = "mc", .areaName = "btn", .ans = {0, 1, 2, 4, 3}})},
         .verdict = templateCheck()},

        // The first three of five items marked.
        {.templates = {use<Click_JumpV2>(
             {.btnDefaultFrame = 2, .btnJumpFrame = 1, .ans = {1, 1, 1, 2, 2}, .btnCount = 5})},
         .verdict = templateCheck()},

        // Each of the first five items has its partner among the last five.
        {.templates = {use<Link_Single>({.ans = {6, 7, 8, 5, 9, 3, 0, 1, 2, 4}})},
         .verdict = templateCheck()},

        // Four sums: two prices and their total.
        {.templates = {cardsToTen(each(3), {2, 5, 7, 4, 3, 7, 4, 5, 9, 4, 2, 6})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
