#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/NumberCards.h"
#include "Lumerind/Games/Toggles.h"
#include "games/Lessons.h"

namespace games {

Chain lesson26() {
    return {
        // The first cell left blank and the others in two colours; only the first item marked.
        {.templates =
             {use<Print_Jump>({.btnName = "pbtn",
                               .btnCount = 6,
                               .colorCount = 2,
                               .ans = {1, 2, 2, 3, 2, 3},
                               .colorName = "btnC"}),
              use<Click_JumpV2>(
                  {.btnDefaultFrame = 2, .btnJumpFrame = 1, .ans = {1, 2, 2, 2, 2, 2}, .btnCount = 6})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},

        // A month of 31 days and a week of 7; the characters name weekdays, and no numeral stands in for one.
        {.templates = {use<Drag_FillNum>({.btnNums = {1, 2, 3, 4, 5, 6, 7, 28, 29, 30, 31, "一", "三", "五"},
                                          .ans = {31, 7, 4, "一", "三"}})},
         .verdict = templateCheck()},

        // Items 3 and 7 marked, and no other.
        {.templates = {use<Click_JumpV2>({.btnDefaultFrame = 2,
                                          .btnJumpFrame = 1,
                                          .ans = {2, 2, 2, 1, 2, 2, 2, 1, 2, 2},
                                          .btnCount = 10})},
         .verdict = templateCheck()},

        // Three dates and two weekdays to read off a calendar.
        {.templates = {use<Drag_FillNum>({.btnNums = {"一", "二", "三", "四", "五", 2, 10, 15, 17, 26, 31},
                                          .ans = {17, "三", 2, "二", 26}})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
