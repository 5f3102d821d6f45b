#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Lumerind/Games/Keys.h"
#include "Lumerind/Games/TurningPieces.h"

namespace Lumerind::Games {

/// Pieces to drag and turn at will. Nothing is judged.
class Drag_Free_NoCopy : public TurningPieces {
public:
    struct Setup {
        int btnCount = 0;
        std::string btnName = "btn";
        /// The scale that a restart gives every piece; without one they keep their own.
        std::optional<double> scales;
        double rotateTri = defaultRotateStep;
        bool isResetRotation = true;
    };

    void InitGame(Clip& root, const Setup& setup);
};

/// A jigsaw: pieces to drag and turn onto the outlines `area0`, `area1`, ... No check looks at rotation.
class Drag_Free_NoCopy_PinBanV4 : public TurningPieces {
public:
    struct Setup {
        int btnCount = 0;
        std::string btnName = "btn";
        int areaCount = 0;
        /// The scale that a restart gives every piece; without one they keep their own.
        std::optional<double> scales;
        double rotateTri = defaultRotateStep;
        /// A piece snaps onto the outline whose drawn shape holds its point.
        bool isClose = true;
    };

    void InitGame(Clip& root, const Setup& setup);
    /// `key` has for each piece the outline whose drawn shape must hold its point, or `skip`.
    bool Check(const Key& key) const;
    /// `key` lists for each outline the pieces of which one must have snapped onto it.
    bool Check2(const ListKey& key) const;
    const std::vector<Clip*>& Areas() const { return areas; }
};

/// The jigsaw with a further check, which suits pieces that don't snap.
class Drag_Free_NoCopy_PinBanV5 : public Drag_Free_NoCopy_PinBanV4 {
public:
    /// `key` has for each piece the outline whose box its own must overlap, or `skip`.
    bool Check3(const Key& key) const;
};

}  // namespace Lumerind::Games
