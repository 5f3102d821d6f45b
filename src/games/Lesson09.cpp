#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson09() {
    return {
        // A title page that only leads on to the next game.
        {},

        // Four sums up to 5.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 5), .limits = each(3), .ans = placeholder(12)})},
         .verdict = areaRule({ownKey({3, 2, 5, 2, 2, 4, 1, 4, 5, 3, 1, 4})})},

        // Three sums that make 5.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 5), .limits = {2, 2, 2, 2, 3}, .ans = placeholder(9)})},
         .verdict = areaRule({ownKey({2, 3, 5, 3, 2, 5, 4, 1, 5})})},

        // Three sums up to 5.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 5), .limits = each(4), .ans = placeholder(9)})},
         .verdict = areaRule({ownKey({1, 1, 2, 3, 2, 5, 2, 2, 4})})},

        // Two sums that make 5; each pair may lie either way round.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 9), .limits = {2, 2, 2, 2, 2, 2, 1, 1, 1}, .ans = {4, 1, 5, 2, 3, 5}})},
         .verdict = setUpKeyOr({{1, 4, 5, 2, 3, 5}, {4, 1, 5, 3, 2, 5}, {1, 4, 5, 3, 2, 5}})},

        // Four pairs; item 4 has no partner.
        {.templates = {use<Link_Single>({.ans = {6, 5, 7, 8, skip, 1, 0, 2, 3}})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
