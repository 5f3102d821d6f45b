#include "Lumerind/Games/DotToDot.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

namespace {

Action wirePictureSwitch(Clip& root) {
    Clip& mc = root.child("mc");
    const auto show = [&mc](int frame) { return [&mc, frame] { mc.gotoAndStop(frame); }; };
    mc.gotoAndStop(1);
    root.child("btnC0").on(Pointer::Click, show(2));
    root.child("btnC1").on(Pointer::Click, show(3));
    return show(1);
}

}  // namespace

Chain lesson24() {
    return {
        // Dot-to-dot up to 50; however far the child has come, the check cheers.
        {.templates = {use<Link_Points_ClickV3>({.btnCount = 50})}, .verdict = alwaysCorrect()},

        // Twenty numbers into rising order.
        {.templates = {use<Drag_FillNum>(
             {.btnNums = {3, 7, 12, 17, 6, 24, 25, 13, 15, 28, 33, 36, 39, 29, 32, 41, 47, 42, 43, 48},
              .ans = {3, 6, 7, 12, 13, 15, 17, 24, 25, 28, 29, 32, 33, 36, 39, 41, 42, 43, 47, 48}})},
         .verdict = templateCheck()},

        // Dot-to-dot again, with two buttons that each show the picture in another look.
        {.templates = {use<Link_Points_ClickV3>({.btnCount = 50})},
         .ownMechanics = wirePictureSwitch,
         .verdict = alwaysCorrect()},

        // Twenty-three numbers into rising order.
        {.templates = {use<Drag_FillNum>({.btnNums = {4,  7,  10, 15, 11, 13, 18, 30, 31, 34, 5, 19,
                                                      25, 28, 35, 38, 39, 47, 49, 23, 41, 43, 45},
                                          .ans = {4,  5,  7,  10, 11, 13, 15, 18, 19, 23, 25, 28,
                                                  30, 31, 34, 35, 38, 39, 41, 43, 45, 47, 49}})},
         .verdict = templateCheck()},
    };
}

}  // namespace games
