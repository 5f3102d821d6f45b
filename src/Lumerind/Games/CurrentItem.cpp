/*
 * Holds the current clip weakly and looks it up anew at each click, so a click turns nothing once
 * the clip is gone.
 */
#include "Lumerind/Games/CurrentItem.h"

namespace Lumerind::Games {

void CurrentItem::wireRotateButton(Clip& root, double degrees) {
    Clip* btnRotate = root.findChild("btnRotate");
    if (!btnRotate) return;
    btnRotate->on(Pointer::Click, [this, degrees] {
        if (Clip* clip = get()) clip->rotation += degrees;
    });
}

Clip* CurrentItem::get() const {
    const auto clip = clip_.lock();
    return clip && clip->parent() ? clip.get() : nullptr;
}

}  // namespace Lumerind::Games
