#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Lumerind/Games/CurrentItem.h"
#include "Lumerind/Games/Pieces.h"
#include "Lumerind/Games/Placement.h"

namespace Lumerind::Games {

/// The base of the templates whose rotate button turns the piece released last.
class TurningPieces : public Pieces {
public:
    /// Takes every piece home. The rotate button then turns nothing until a piece has been released.
    void Restart();

protected:
    struct Rules {
        bool raise = false;
        /// How a released piece finds its place among `areas`. Null if it stays where it is let go.
        HitTest snapTest = nullptr;
        double rotateStep = defaultRotateStep;
        std::optional<double> restartScale;
        bool restartStraightens = true;
        const char* restartLine = "restart Drag_Free_Copy";
    };

    /// Ends with the restart.
    void wireTurningPieces(Clip& root, std::string_view prefix, int count, const Rules& rules);

    std::vector<Clip*> areas;

private:
    CurrentItem crtBtn;
    Rules rules_;
};

}  // namespace Lumerind::Games
