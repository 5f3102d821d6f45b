#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

namespace {

Action wireAnimation(Clip& root) {
    Clip& mc = root.child("mc");
    mc.visible = false;
    root.child("btn0").on(Pointer::Click, [&mc] {
        mc.visible = true;
        mc.gotoAndPlay(2);
    });
    return [&mc] {
        mc.visible = false;
        mc.gotoAndStop(1);
    };
}

}  // namespace

Chain lesson10() {
    return {
        // Free play: a button shows an animation and plays it from its start.
        {.ownMechanics = wireAnimation},

        // Four take-aways: 4 take away 2 leaves 2, and so on.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 9), .limits = each(3), .ans = placeholder(12)})},
         .verdict = areaRule({ownKey({4, 2, 2, 4, 3, 1, 5, 4, 1, 3, 1, 2})})},

        // Two take-aways from 5.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 6), .limits = each(2), .ans = placeholder(6)})},
         .verdict = areaRule({ownKey({5, 2, 3, 5, 1, 4})})},

        // Four take-aways from 5; the last leaves 0, for which an empty area will do.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = {1, 2, 3, 4, 5, 0}, .limits = each(5), .ans = placeholder(12)})},
         .verdict = areaRule({ownKey({5, 4, 1, 5, 3, 2, 5, 2, 3, 5, 5, 0})})},

        // Each of the first four items has its partner among the last four.
        {.templates = {use<Link_Single>({.ans = {6, 5, 7, 4, 3, 1, 0, 2}})}, .verdict = templateCheck()},

        // Four cells in each of two colours.
        {.templates = {use<Print_Jump>({.btnName = "area",
                                        .btnCount = 8,
                                        .colorCount = 2,
                                        .ans = {2, 2, 3, 3, 3, 2, 3, 2},
                                        .colorName = "btnC"})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
