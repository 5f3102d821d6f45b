#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson18() {
    const CardTexts sharedCards{2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 6, 6, 8, 8, 8, 8, 9, 9};
    return {
        // Three groups of areas share the cards; in each, both parts are taken away, and either may come
        // first.
        {.templates =
             {use<Drag_FillNum>({.areaName = "area", .btnNums = sharedCards, .ans = {8, 2, 6, 8, 6, 2}}),
              use<Drag_FillNum>({.areaName = "Area", .btnNums = sharedCards, .ans = {8, 3, 5, 8, 5, 3}}),
              use<Drag_FillNum>({.areaName = "ARea", .btnNums = sharedCards, .ans = {9, 5, 4, 9, 4, 5}})},
         .verdict = joint({setUpKeyOr({{8, 6, 2, 8, 2, 6}}, 0), setUpKeyOr({{8, 5, 3, 8, 3, 5}}, 1),
                           setUpKeyOr({{9, 4, 5, 9, 5, 4}}, 2)})},

        // Five pairs: item 0 with item 1, 2 with 3, and so on.
        {.templates = {use<Link_Single>({.ans = {1, 0, 3, 2, 5, 4, 7, 6, 9, 8}})},
         .verdict = templateCheck()},

        // Four take-aways that need every card.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {2, 3, 3, 4, 5, 5, 6, 6, 8, 8, 9, 9}, .ans = {8, 2, 6, 8, 3, 5, 9, 4, 5, 9, 6, 3}})},
         .verdict = templateCheck()},

        // 8 as 1 and 7, 9 as 2 and 7, 9 as 3 and 6: each once in each order, then once more either way round.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 9), .limits = each(27), .ans = {8, 1, 7, 8, 7, 1, 9, 2, 7, 9, 7, 2, 9, 6,
                                                                  3, 9, 3, 6, 8, 7, 1, 9, 7, 2, 9, 3, 6}})},
         .verdict = areaRule({fixed({0, 3, 18}, "8"), fixed({12, 15, 24, 6, 9, 21}, "9"),
                              eitherOrder({19, 20}, "1", "7"), mirrored({1, 2, 4, 5}, "1", "7"),
                              eitherOrder({25, 26}, "3", "6"), mirrored({13, 14, 16, 17}, "3", "6"),
                              eitherOrder({22, 23}, "7", "2"), mirrored({7, 8, 10, 11}, "2", "7")})},

        // Six pairs, each of an even and an odd item.
        {.templates = {use<Link_Single>({.ans = {9, 4, 3, 2, 1, 8, 7, 6, 5, 0, 11, 10}})},
         .verdict = templateCheck()},

        // Four pairs: item 0 with item 1, 2 with 3, and so on.
        {.templates = {use<Link_Single>({.ans = {1, 0, 3, 2, 5, 4, 7, 6}})}, .verdict = templateCheck()},
    };
}

}  // namespace games
