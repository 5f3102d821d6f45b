#include "Lumerind/Games/Jigsaw.h"
#include "games/Lessons.h"

namespace games {

Chain lesson01() {
    return {
        // Five pieces onto their outlines; pieces 0 and 4 are alike, and so are 1 and 2.
        {.templates = {use<Drag_Free_NoCopy_PinBanV4>(
             {.btnCount = 5, .btnName = "mc", .areaCount = 5, .rotateTri = 15})},
         .verdict = checkBy(&Drag_Free_NoCopy_PinBanV4::Check2, {{0, 4}, {1, 2}, {1, 2}, {3}, {0, 4}})},

        // Two windows, each filled by two triangles (pieces 0 and 3) or two strips (pieces 1 and 2). The
        // pieces don't snap, so each one's point must lie in a place: 0 and 1 by the middle of a window,
        // 2 to 5 by the middle of one half of a window. The strips lie either way round.
        {.templates = {use<Drag_Free_NoCopy_PinBanV4>(
             {.btnCount = 4, .btnName = "mc", .areaCount = 6, .rotateTri = 15, .isClose = false})},
         .verdict = anyKeyBy(&Drag_Free_NoCopy_PinBanV4::Check,
                             {{0, 4, 5, 0}, {0, 5, 4, 0}, {1, 2, 3, 1}, {1, 3, 2, 1}})},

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
