#include "Lumerind/Games/Jigsaw.h"
#include "games/Lessons.h"

namespace games {

Chain lesson02() {
    // Free play: three pieces that turn by an eighth.
    const Record threePieces{.templates = {use<Drag_Free_NoCopy>({.btnCount = 3, .rotateTri = 45})}};
    // Free play: six pieces that turn by a quarter.
    const Record sixPieces{.templates = {use<Drag_Free_NoCopy>({.btnCount = 6, .rotateTri = 90})}};

    return {threePieces, threePieces, sixPieces, sixPieces};
}

}  // namespace games
