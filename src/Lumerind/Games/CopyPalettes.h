#pragma once

#include <string>
#include <vector>

#include "Lumerind/Games/CopySources.h"
#include "Lumerind/Games/Keys.h"

// Palettes whose copies are arranged and turned at will. Nothing snaps and nothing is judged.
namespace Lumerind::Games {

/// What the copy palettes share.
class CopyPalette : public CopySources {
public:
    /// The scale of a copy, whatever that of its source.
    struct Scales {
        double withText = 1;
        double plain = 1;
    };

    struct Setup {
        int btnCount = 0;
        std::string btnName = "btn";
        Limits limits;
        Scales scales;
        double rotateTri = defaultRotateStep;
        /// What the first sources show in their `txt`.
        std::vector<std::string> btnTxts;
        /// A press on a copy puts it on top of the others.
        bool isSetTop = false;
    };

protected:
    /// `shelf` is the parent of the sources. Ends with the restart.
    void wirePalette(Clip& root, const Clip& shelf, const Setup& setup);
};

/// The sources lie in the activity's root.
class Drag_Free_Copy : public CopyPalette {
public:
    void InitGame(Clip& root, const Setup& setup) { wirePalette(root, root, setup); }
};

/// The sources lie in `panelHost`.
class Drag_Free_CopyInHost : public CopyPalette {
public:
    void InitGame(Clip& root, const Setup& setup) { wirePalette(root, root.child("panelHost"), setup); }
};

/// The sticker board: `btnMenu` opens and closes the panel of sources, and dragging its `bg` scrolls it.
class Drag_Free_Copy_Tanmi3 {
public:
    using Setup = CopyPalette::Setup;

    void InitGame(Clip& root, const Setup& setup);
    /// Closes the panel too, and leaves it scrolled as it is.
    void Restart();

private:
    void OpenMenu(bool open);
    void wireScrolling(const Clip& mcCover);

    Drag_Free_CopyInHost gameTm2;
    Clip* menu = nullptr;
    Clip* panelHost = nullptr;
};

}  // namespace Lumerind::Games
