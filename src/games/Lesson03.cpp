#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Classifying.h"
#include "Lumerind/Games/Links.h"
#include "games/Lessons.h"

namespace games {

Chain lesson03() {
    // Two kinds of piece take turns; either kind may begin.
    const Record takingTurns{.templates = {use<Drag_Fill2>({.btnName = "mc", .areas = 4})},
                             .verdict = anyKeyBy(&Drag_Fill2::Check2, {{{0, 2}, {1, 3}, {0, 2}, {1, 3}},
                                                                       {{1, 3}, {0, 2}, {1, 3}, {0, 2}}})};

    return {
        takingTurns,

        // Three pairs: the first item with the last, and so on inwards.
        {.templates = {use<Link_Single>({.ans = {5, 4, 3, 2, 1, 0}})}, .verdict = templateCheck()},

        takingTurns,

        // Eight items sorted by any of three features, with either group in either bin.
        {.templates = {use<Drag_Classify>(
             {.btnName = "mc", .areaCount = 2, .ans = {0, 0, 1, 1, 0, 0, 1, 1}})},
         .verdict = setUpKeyOr({{1, 1, 0, 0, 1, 1, 0, 0},
                                {0, 0, 0, 0, 1, 1, 1, 1},
                                {1, 1, 1, 1, 0, 0, 0, 0},
                                {0, 1, 0, 1, 0, 1, 0, 1},
                                {1, 0, 1, 0, 1, 0, 1, 0}})},

        // Four pairs: the first item with the last, and so on inwards.
        {.templates = {use<Link_Single>({.ans = {7, 6, 5, 4, 3, 2, 1, 0}})}, .verdict = templateCheck()},

        // Four items sorted by either of two features, with either group in either bin.
        {.templates = {use<Drag_ClassifyV3>({.areaCount = 2, .ans = {0, 0, 1, 1}})},
         .verdict = setUpKeyOr({{1, 1, 0, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}})},
    };
}

}  // namespace games
