#include "Lumerind/Games/Jigsaw.h"
#include "games/Lessons.h"

namespace games {

Chain lesson01() {
    return {
        // Five pieces onto their outlines; pieces 0 and 4 are alike, and so are 1 and 2.
        {.templates = {use<Drag_Free_NoCopy_PinBanV4>(
             {.btnCount = 5, .btnName = "mc", .areaCount = 5, .rotateTri = 15})},
         .verdict = checkBy(&Drag_Free_NoCopy_PinBanV4::Check2, {{0, 4}, {1, 2}, {1, 2}, {3}, {0, 4}})},

        // Four pieces that don't snap, laid over the outlines in any of four arrangements.
        {.templates = {use<Drag_Free_NoCopy_PinBanV5>(
             {.btnCount = 4, .btnName = "mc", .areaCount = 4, .rotateTri = 15, .isClose = false})},
         .verdict = anyKeyBy(&Drag_Free_NoCopy_PinBanV5::Check3,
                             {{0, 1, 2, 3}, {0, 2, 1, 3}, {2, 3, 0, 1}, {1, 3, 0, 2}})},

        // Six pieces onto their outlines; the first and the last are alike.
        {.templates = {use<Drag_Free_NoCopy_PinBanV4>(
             {.btnCount = 6, .btnName = "mc", .areaCount = 6, .rotateTri = 15})},
         .verdict = checkBy(&Drag_Free_NoCopy_PinBanV4::Check2, {{0, 5}, {1}, {2}, {3}, {4}, {0, 5}})},

        // Three pieces of one shape and two of another.
        {.templates = {use<Drag_Free_NoCopy_PinBanV4>(
             {.btnCount = 5, .btnName = "mc", .areaCount = 5, .rotateTri = 45})},
         .verdict =
             checkBy(&Drag_Free_NoCopy_PinBanV4::Check2, {{0, 3, 4}, {1, 2}, {1, 2}, {0, 3, 4}, {0, 3, 4}})},
    };
}

}  // namespace games
