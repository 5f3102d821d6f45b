#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Classifying.h"
#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/NumberCards.h"
#include "Lumerind/Games/Reveals.h"
#include "Lumerind/Games/Toggles.h"
#include "games/Lessons.h"

namespace games {

Chain lesson06() {
    return {
        // Items 4, 9 and 18 in the second colour, all the others in the first.
        {.templates = {use<Print_Jump>(
             {.btnCount = 25,
              .colorCount = 2,
              .ans = {2, 2, 2, 2, 3, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2},
              .colorName = "btnC"})},
         .verdict = templateCheck(),
         .stopsTimeline = true},

        // Counting on in twos, from 4 and from 3.
        {.templates = {use<Drag_FillNum>({.btnNums = range(1, 10), .ans = {4, 6, 8, 10, 3, 5, 7, 9}})},
         .verdict = templateCheck()},

        // All five items marked; the outer cells in the first colour and the inner ones in the second.
        {.templates = {use<Click_SwitchV2>(
                           {.btnDefaultFrame = 1, .btnJumpFrame = 2, .ans = {2, 2, 2, 2, 2}, .btnCount = 5}),
                       use<Print_Jump>({.btnName = "shuru",
                                        .btnCount = 4,
                                        .colorCount = 2,
                                        .ans = {2, 3, 3, 2},
                                        .colorName = "btnC"})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},

        // All five items marked, and the one piece on the second of two areas.
        {.templates = {use<Click_SwitchV2>(
                           {.btnDefaultFrame = 2, .btnJumpFrame = 1, .ans = {1, 1, 1, 1, 1}, .btnCount = 5}),
                       use<Drag_Fill2>({.btnName = "Btn", .areaName = "Area", .areas = 2, .btnCount = 1})},
         .verdict = joint({templateCheck(0), checkBy(&Drag_Fill2::Check2, {{}, {0}}, 1)}),
         .stopsTimeline = true},

        // Three pairs of numbers, and the second item of each pair coloured in either colour.
        {.templates = {use<Drag_FillNum>({.btnNums = range(1, 9), .ans = {6, 5, 8, 3, 2, 1}}),
                       use<Print_Jump>(
                           {.btnName = "mc",
                            .btnCount = 6,
                            .colorCount = 2,
                            .ans = {1, anyColouredFrame, 1, anyColouredFrame, 1, anyColouredFrame},
                            .colorName = "btnC"})},
         .verdict = joint({templateCheck(0), checkBy(&Print_Jump::CheckV2, 1)})},

        // Items 0 and 3 picked; three pieces in their bins, and the other two in none.
        {.templates = {use<Click_Switch>({.btnDefaultFrame = 1,
                                          .btnJumpFrame = 2,
                                          .ans = {2, 1, 1, 2, 1},
                                          .btnCount = 5,
                                          .btnName = "mc"}),
                       use<Drag_ClassifyV3>(
                           {.btnName = "Btn", .areaCount = 5, .ans = {0, 1, 2, outside, outside}})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},

        // Two paths of five stepping stones, both walked to their end.
        {.templates =
             {use<Click_GuoHeV2>(
                  {.btnName = "btn1_", .lineName = "line", .mcName = "mc1", .btnCount = 5, .lineCount = 5}),
              use<Click_GuoHeV2>(
                  {.btnName = "btn", .lineName = "line1_", .mcName = "mc2", .btnCount = 5, .lineCount = 5})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},
    };
}

}  // namespace games
