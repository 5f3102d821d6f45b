/*
 * Hands a released piece to `crtBtn`, which the rotate button works on, and then snaps it if the
 * rules name a test.
 */
#include "Lumerind/Games/TurningPieces.h"

#include "stage/Trace.h"

namespace Lumerind::Games {

void TurningPieces::Restart() {
    stage::trace(rules_.restartLine);
    // Forgets the piece released last, so that the button cannot turn one that has just gone home.
    crtBtn.clear();
    goHome();
    for (const Piece& piece : btns) {
        if (rules_.restartScale) piece.clip->setScale(*rules_.restartScale);
        if (rules_.restartStraightens) piece.clip->rotation = 0;
    }
}

void TurningPieces::wireTurningPieces(Clip& root, std::string_view prefix, int count, const Rules& rules) {
    rules_ = rules;
    const auto drop = [this](const Piece& piece) {
        // The handler reads `areas` and `rules_` at the time of the drop, not at set-up.
        crtBtn.set(*piece.clip);
        if (rules_.snapTest) snap(*piece.clip, areas, rules_.snapTest);
    };
    wirePieces(root, prefix, count, {.raise = rules.raise, .onDrop = drop});
    crtBtn.wireRotateButton(root, rules.rotateStep);
    Restart();
}

}  // namespace Lumerind::Games
