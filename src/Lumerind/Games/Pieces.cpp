/*
 * Records how numbered clips lie as they are made draggable, so that `goHome` can later put them
 * back from those records.
 */
#include "Lumerind/Games/Pieces.h"

#include "Lumerind/Games/Drag.h"

namespace Lumerind::Games {

std::vector<Clip*> Pieces::Btns() const {
    std::vector<Clip*> clips;
    for (const Piece& piece : btns) clips.push_back(piece.clip);
    return clips;
}

void Pieces::wirePieces(Clip& root, std::string_view prefix, int count, const Handling& handling) {
    for (Clip* clip : numberedChildren(root, prefix, count)) {
        // The size is taken before the piece is added, so the first gets index 0.
        const Piece& piece = btns.emplace_back(*clip, btns.size());
        // `bind_front` stores a copy of the piece, which stays valid when `btns` grows and moves
        // its elements.
        makeDraggable(*clip, {.raise = handling.raise, .onDrop = std::bind_front(handling.onDrop, piece)});
    }
}

void Pieces::goHome(bool wholeTransform) {
    Common::ResetBtnPos(btns);
    if (!wholeTransform) return;
    for (const Piece& piece : btns) piece.clip->setTransform(piece.trans);
}

}  // namespace Lumerind::Games
