#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson15() {
    return {
        // Items 0, 3, 4 and 5 each go with item 6; items 1 and 2 take no link.
        {.templates = {use<Link_MultiV3>(
             {.ans = {{6}, {unlinked}, {unlinked}, {6}, {6}, {6}, {0, 3, 4, 5}}})},
         .verdict = templateCheck()},

        // Three answers of 7, then three parts of 7.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(2, 7), .limits = each(6), .ans = {7, 7, 7, 4, 5, 2}})},
         .verdict = templateCheck()},

        // Five sums that make 7, and need every card.
        {.templates = {use<Drag_FillNum>({.btnNums = {2, 2, 3, 3, 4, 4, 5, 5, 6, 1, 7, 7, 7, 7, 7},
                                          .ans = {2, 5, 7, 3, 4, 7, 4, 3, 7, 5, 2, 7, 6, 1, 7}})},
         .verdict = templateCheck()},

        // Each of the first five items has its partner among the last five, and a new link replaces the old.
        {.templates = {use<Link_Single>({.ans = {9, 6, 7, 8, 5, 4, 1, 2, 3, 0}})},
         .verdict = templateCheck()},

        // Six answers; the card 4 is left over.
        {.templates = {use<Drag_FillNum>({.btnNums = {2, 3, 4, 6, 7, 7, 7}, .ans = {7, 3, 7, 6, 2, 7}})},
         .verdict = templateCheck()},

        // Three rows of four: each item of the middle row has a partner in both of the others.
        {.templates = {use<Link_Multi>(
             {.ans = {{5}, {7}, {4}, {6}, {2, 11}, {0, 10}, {3, 8}, {1, 9}, {6}, {7}, {5}, {4}}})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
