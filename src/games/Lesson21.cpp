#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson21() {
    return {
        // Four take-aways from 10.
        {.templates = {cardsToTen(each(6), {10, 2, 8, 10, 4, 6, 10, 3, 7, 10, 5, 5})},
         .verdict = templateCheck()},

        // Each of the first eight items has its partner among the last eight.
        {.templates = {use<Link_Single>({.ans = {12, 11, 15, 10, 8, 14, 9, 13, 4, 6, 3, 1, 0, 7, 5, 2}})},
         .verdict = templateCheck()},

        // Three take-aways from 10.
        {.templates = {cardsToTen(each(3), {10, 5, 5, 10, 4, 6, 10, 3, 7})}, .verdict = templateCheck()},

        // Each of six pieces has one target.
        {.templates = {use<Drag_Fill>({.btnName = "mc", .areaName = "btn", .ans = {1, 3, 5, 2, 4, 0}})},
         .verdict = templateCheck()},

        // Six answers. The last of the sixteen cards has no limit, and so gives no copy.
        {.templates = {use<Drag_FillNumCopy>({.btnNums = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 7, 2, 1, 4, 3},
                                              .limits = {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                              .ans = {5, 3, 8, 9, 6, 7}})},
         .verdict = templateCheck()},

        // Eight more pairs between the first eight items and the last eight.
        {.templates = {use<Link_Single>({.ans = {12, 15, 13, 8, 9, 11, 10, 14, 3, 4, 6, 5, 0, 2, 7, 1}})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
