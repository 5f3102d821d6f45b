// Pieces to move at will. Nothing is judged.
#include <memory>

#include "practice/Items.h"
#include "practice/Practices.h"

namespace practice {
namespace {

Mechanic raisedPieces(Clip& root) {
    const auto pieces = items(root, "a", 8);
    // Raising happens on the press, so the piece is already in front while it is being dragged.
    for (Clip* piece : pieces) piece->on(Pointer::Down, [piece] { Common::SetTop(*piece); });
    return {makeEachDraggable(pieces)};
}

/// The rotate button turns the piece pressed last, also after a restart.
Mechanic turningPieces(Clip& root) {
    root.stop();
    const auto pieces = items(root, "a", 6);
    // Shared by all the handlers, which outlive this function. It starts out null, so a click on
    // the button before any piece was pressed does nothing.
    const auto crtBtn = std::make_shared<Clip*>();
    for (Clip* piece : pieces) piece->on(Pointer::Down, [crtBtn, piece] { *crtBtn = piece; });
    root.child("btnRotate").on(Pointer::Click, [crtBtn] {
        if (*crtBtn) (*crtBtn)->rotation += 90;
    });
    // Straightens the pieces as well as taking them home, since dragging home alone restores no
    // rotation here. The piece pressed last is deliberately not cleared.
    return {[pieces, goHome = makeEachDraggable(pieces)] {
        goHome();
        for (Clip* piece : pieces) piece->rotation = 0;
    }};
}

// Gathers 5 + 4 + 4 = 13 pieces into one list, so a single restart action covers all three kinds.
Mechanic threeKindsOfPieces(Clip& root) {
    auto pieces = items(root, "c", 5);
    for (const char* prefix : {"a", "b"}) {
        for (Clip* piece : items(root, prefix, 4)) pieces.push_back(piece);
    }
    return {makeEachDraggable(pieces)};
}

}  // namespace

void bindFreeDrags(stage::Catalogue& catalogue) {
    bindPractice(catalogue, 1, raisedPieces, IntroToggle::Framework);
    bindPractice(catalogue, 2, turningPieces);
    bindPractice(catalogue, 7, threeKindsOfPieces);
}

}  // namespace practice
