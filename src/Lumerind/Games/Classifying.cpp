/*
 * Sets up items to drag into bins and judges their positions only when asked. InitGame takes the
 * number of items from the key but the number of bins from the setup, and the two checks differ in
 * whether a bin's box or its drawn shape counts.
 */
#include "Lumerind/Games/Classifying.h"

#include <algorithm>

namespace Lumerind::Games {

void Classifying::InitGame(Clip& root, const Setup& setup) {
    ans = setup.ans;
    areas = numberedChildren(root, setup.areaName, setup.areaCount);
    wireTurningPieces(root, setup.btnName, std::ssize(ans),
                      {.raise = true,
                       .snapTest = setup.isAutoPos ? inBox : nullptr,
                       .rotateStep = setup.rotateTri,
                       .restartScale = 1,
                       .restartLine = "restart"});
}

bool Drag_Classify::Check(const Key& key) const { return piecesLieIn(Btns(), areas, key, inBox); }

bool Drag_ClassifyV3::Check(const Key& key) const {
    return eachPasses(Btns(), key, [this](const Clip& item, int entry) {
        // The entry outside names no bin to look up, so it is settled below against all the
        // shapes.
        if (entry != outside) return liesIn(item, areas, entry, inShape);
        return std::ranges::none_of(areas, [&](const Clip* bin) { return inShape(item, *bin); });
    });
}

}  // namespace Lumerind::Games
