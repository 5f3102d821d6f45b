#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/Counting.h"
#include "Lumerind/Games/DrawingBoard.h"
#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

Chain lesson19() {
    Key cellColours(70, 0);
    for (const int cyanCell : range(38, 68)) cellColours[cyanCell] = 1;

    return {
        // Eight sums that make 10, and need every card.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10},
              .ans = {2, 8, 10, 3, 7, 10, 4, 6, 10, 5, 5, 10, 6, 4, 10, 7, 3, 10, 8, 2, 10, 9, 1, 10}})},
         .verdict = templateCheck()},

        // Eight pairs that make 10, and seventy cells tinted red and cyan.
        {.templates =
             {cardsToTen(each(2), {2, 8, 3, 7, 4, 6, 5, 5, 6, 4, 7, 3, 8, 2, 9, 1}),
              use<Print_Color2>(
                  {.btnName = "btnA", .btnCount = 70, .colors = {0xFF0000, 0x00FFFF}, .ans = cellColours})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},

        // Seven pairs that make 10, and each of eight pieces on the target of its own number.
        {.templates = {use<Drag_FillNumCopy>({.btnNums = range(1, 9),
                                              .limits = each(16),
                                              .ans = {2, 8, 3, 7, 4, 6, 5, 5, 6, 4, 7, 3, 8, 2}}),
                       use<Drag_Fill>({.btnName = "Btn", .areaName = "Area", .ans = range(0, 7)})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},

        // Parts of 10 in cards, of which the 10 gives no copy, and in counters, all of which are needed.
        {.templates = {cardsToTen({9, 9, 9, 9, 9, 9, 9, 9, 9}, {3, 5, 5, 2, 8, 1, 9, 4, 6}),
                       use<Drag_Free_NoCopy_CountArea>({.btnName = "Btn",
                                                        .areaName = "Area",
                                                        .btnCount = 25,
                                                        .areaCount = 5,
                                                        .ans = {3, 5, 2, 9, 6}})},
         .verdict = joint({templateCheck(0), templateCheck(1)})},

        // Free drawing.
        {.templates = {use<DrawingBoard>({})}},

        // Four pairs that make 10, each once in each order, and then four links.
        {.templates =
             {use<Link_Multi>({.ans = {{6}, {5}, {7}, {4}, {3}, {1}, {0}, {2}}}),
              use<Drag_FillNumCopy>(
                  {.btnName = "Btn", .btnNums = range(1, 10), .limits = each(16), .ans = range(1, 16)})},
         .verdict =
             joint({areaRule({mirrored({0, 1, 2, 3}, "3", "7"), fixed({4, 5, 6, 7}, "5"),
                              mirrored({8, 9, 10, 11}, "4", "6"), mirrored({12, 13, 14, 15}, "8", "2")},
                             1),
                    templateCheck(0)})},
    };
}

}  // namespace games
