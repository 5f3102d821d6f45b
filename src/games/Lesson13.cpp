#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson13() {
    const CardTexts digits{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    const Key remainders{4, 3, 2, 1};
    const Key takeAways{6, 2, 4, 6, 3, 3, 6, 1, 5, 6, 4, 2};
    const InstanceMaker rowsOfSix =
        use<Print_Jump>({.btnCount = 24,
                         .colorCount = 2,
                         .ans = {2, 2, 2, 2, 3, 3, 2, 2, 2, 3, 3, 3, 2, 2, 3, 3, 3, 3, 2, 3, 3, 3, 3, 3},
                         .colorName = "btnC"});
    return {
        // Four rows of six cells, of which 4, 3, 2 and 1 take the first colour; the cards say how many.
        {.templates = {use<Drag_FillNumCopy>(
                           {.btnName = "nbtn", .btnNums = digits, .limits = each(3), .ans = remainders}),
                       rowsOfSix},
         .verdict = joint({areaRule({ownKey(remainders)}), templateCheck(1)})},

        // Each of five pieces onto the target of its own number.
        {.templates = {use<Drag_Fill>({.btnName = "mc", .areaName = "btn", .ans = range(0, 4)})},
         .verdict = templateCheck()},

        // The colouring of the first game, without the cards.
        {.templates = {rowsOfSix}, .verdict = templateCheck()},

        // Four take-aways from 6.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = digits, .limits = {6, 6, 6, 6, 6, 6, 3, 3, 3, 3}, .ans = takeAways})},
         .verdict = areaRule({ownKey(takeAways)})},
    };
}

}  // namespace games
