/*
 * Builds palettes whose sources hand out copies, with scales and labels from the setup. The
 * sticker board wraps such a palette in a panel, which a menu button opens and closes and a drag
 * on the background scrolls. Its restart passes through to the palette and then closes the panel.
 */
#include "Lumerind/Games/CopyPalettes.h"

#include <algorithm>
#include <cmath>

namespace Lumerind::Games {

void CopyPalette::wirePalette(Clip& root, const Clip& shelf, const Setup& setup) {
    const std::vector<Clip*> sources = numberedChildren(shelf, setup.btnName, setup.btnCount);
    const std::size_t withText = std::min(sources.size(), setup.btnTxts.size());
    for (std::size_t k = 0; k < withText; ++k) sources[k]->textField("txt").text = setup.btnTxts[k];

    // Captures by value, because it runs at later presses, when withText and the setup may be
    // gone.
    const auto size = [withText, scales = setup.scales](Clip& copy, const Clip&, std::size_t index) {
        // With 5 sources and 3 texts, copies of sources 0 to 2 get the scale withText, and those
        // of 3 and 4 get plain.
        copy.setScale(index < withText ? scales.withText : scales.plain);
    };
    wireSources(root, sources, setup.limits, {.raise = setup.isSetTop, .onCopy = size});
    crtBtn.wireRotateButton(root, setup.rotateTri);
    Restart();
}

void Drag_Free_Copy_Tanmi3::InitGame(Clip& root, const Setup& setup) {
    menu = &root.child("menu");
    panelHost = &root.child("panelHost");
    gameTm2.InitGame(root, setup);
    if (Clip* btnMenu = root.findChild("btnMenu")) {
        btnMenu->on(Pointer::Click, [this] { OpenMenu(!menu->visible); });
    }
    wireScrolling(root.child("mcCover"));
    Restart();
}

void Drag_Free_Copy_Tanmi3::Restart() {
    gameTm2.Restart();
    OpenMenu(false);
}

void Drag_Free_Copy_Tanmi3::OpenMenu(bool open) { menu->visible = panelHost->visible = open; }

void Drag_Free_Copy_Tanmi3::wireScrolling(const Clip& mcCover) {
    Clip& bg = panelHost->child("bg");
    bg.on(Pointer::Down, [this, &mcCover] {
        // With a cover 400 high and a panel 1000 high, top is -600, so the panel can slide between
        // -600 and 0. The heights are read anew at each press.
        const double top = mcCover.height() - panelHost->height();
        panelHost->startDrag({.bounds = stage::Rect{panelHost->x, top, 1, std::abs(top)}});
    });
    for (const Pointer end : {Pointer::Up, Pointer::Out}) bg.on(end, [this] { panelHost->stopDrag(); });
}

}  // namespace Lumerind::Games
