#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"
#include "stage/Trace.h"

namespace games {

namespace {

bool piecesPairToEight(const Instances& instances) {
    const auto areas = templateAt<Drag_FillAdvancedV2>(instances, 0).getAreas();
    for (std::size_t area = 0; area < areas.size(); area += 2) {
        if (areas[area].num + areas[area + 1].num == 8) continue;
        stage::trace("i = " + std::to_string(area));
        stage::trace("areas[i].num: " + std::to_string(areas[area].num));
        return false;
    }
    return true;
}

}  // namespace

Chain lesson16() {
    return {
        // Eight pieces with values, in four pairs that each make 8.
        {.templates = {use<Drag_FillAdvancedV2>(
             {.areas = 8, .btnsNum = {1, 2, 3, 4, 4, 5, 6, 7}, .isMatrix = true})},
         .verdict = piecesPairToEight},

        // Free play: the ways to part 9.
        {.templates = {use<Drag_FillNumCopy>({.btnNums = range(1, 8), .limits = each(2), .areas = 16})}},

        // 8 parted into 2 and 6, 3 and 5, 1 and 7, each once in each order, and last into 4 and 4.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 9), .limits = each(2), .ans = placeholder(14)})},
         .verdict =
             areaRule({orSay("1", {pairSums(0, 13, 8)}),
                       orSay("2", {equalAreas(0, 3), equalAreas(4, 7), equalAreas(8, 11)}),
                       orSay("3", {oneOf(0, {2, 6}), oneOf(4, {3, 5}), oneOf(8, {1, 7}), oneOf(12, {4})})})},

        // Any four pairs that make 9, each followed by the same pair the other way round.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 9), .limits = each(2), .ans = placeholder(16)})},
         .verdict = areaRule(
             {orSay("1", {pairSums(0, 15, 9)}),
              orSay("2", {equalAreas(0, 3), equalAreas(4, 7), equalAreas(8, 11), equalAreas(12, 15)})})},

        // Four pairs: item 0 with item 1, 2 with 3, and so on.
        {.templates = {use<Link_Single>({.ans = {1, 0, 3, 2, 5, 4, 7, 6}})}, .verdict = templateCheck()},

        // Free play: beside each area a picture shows the number of the card laid on it.
        {.templates = {use<Drag_FillNum_AndJump>({.btnName = "nbtn",
                                                  .jumpName = "cir",
                                                  .btnNums = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7},
                                                  .areas = 12,
                                                  .jumpArea = range(0, 11)})}},
    };
}

}  // namespace games
