#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/Reveals.h"
#include "games/Lessons.h"

namespace games {

Chain lesson22() {
    const Limits spareThree{2, 2, 3, 2, 2, 2, 2, 2, 2, 2};
    const Limits singleTen{3, 3, 3, 3, 3, 3, 3, 3, 3, 1};
    return {
        // Sums and take-aways in turn.
        {.templates = {cardsToTen(spareThree, {6, 3, 9, 8, 5, 3, 2, 4, 6, 10, 3, 7})},
         .verdict = templateCheck()},

        // Six answers, three of them 1.
        {.templates = {cardsToTen(singleTen, {1, 1, 9, 4, 2, 1})}, .verdict = templateCheck()},

        // Six answers, all different.
        {.templates = {cardsToTen(singleTen, {5, 4, 7, 1, 8, 3})}, .verdict = templateCheck()},

        // Four pairs: item 0 with item 1, 2 with 3, and so on.
        {.templates = {use<Link_Single>({.ans = {1, 0, 3, 2, 5, 4, 7, 6}})}, .verdict = templateCheck()},

        // Ten items clicked in order show the nine lines between them.
        {.templates = {use<Click_ShowPicV2>({.btnCount = 10, .lineCount = 9, .lineStartIndex = 1})},
         .verdict = templateCheck()},

        // 3 and 7 make 10; 7 take away 3 leaves 4.
        {.templates = {cardsToTen(spareThree, {3, 7, 10, 7, 3, 4})}, .verdict = templateCheck()},
    };
}

}  // namespace games
