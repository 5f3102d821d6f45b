/*
 * Sets up pieces that drag and turn, and judges them against numbered outlines. Each `InitGame`
 * translates its set-up into the options of `wireTurningPieces`. The checks differ in the test
 * they apply and in whether the key runs by piece or by outline.
 */
#include "Lumerind/Games/Jigsaw.h"

namespace Lumerind::Games {

void Drag_Free_NoCopy::InitGame(Clip& root, const Setup& setup) {
    wireTurningPieces(root, setup.btnName, setup.btnCount,
                      {.rotateStep = setup.rotateTri,
                       .restartScale = setup.scales,
                       .restartStraightens = setup.isResetRotation});
}

void Drag_Free_NoCopy_PinBanV4::InitGame(Clip& root, const Setup& setup) {
    areas = numberedChildren(root, "area", setup.areaCount);
    // Without `isClose` the snap test is null, so no outline draws a piece in.
    wireTurningPieces(root, setup.btnName, setup.btnCount,
                      {.snapTest = setup.isClose ? inShape : nullptr,
                       .rotateStep = setup.rotateTri,
                       .restartScale = setup.scales});
}

bool Drag_Free_NoCopy_PinBanV4::Check(const Key& key) const {
    return piecesLieIn(Btns(), areas, key, inShape);
}

bool Drag_Free_NoCopy_PinBanV4::Check2(const ListKey& key) const { return areasHold(areas, Btns(), key); }

bool Drag_Free_NoCopy_PinBanV5::Check3(const Key& key) const {
    return piecesLieIn(Btns(), areas, key, boxesOverlap);
}

}  // namespace Lumerind::Games
