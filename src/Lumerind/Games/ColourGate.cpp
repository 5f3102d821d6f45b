/*
 * The item handlers read a shared flag at each click, so the gate can be closed before or after
 * they are wired.
 */
#include "Lumerind/Games/ColourGate.h"

namespace Lumerind::Games {

void ColourGate::closeUntilClickOn(Clip& color) {
    open_ = false;
    color.on(Pointer::Click, [this] { open_ = true; });
}

void ColourGate::onClick(const std::vector<Clip*>& items, const std::function<void(int)>& action) {
    for (int index = 0; index < std::ssize(items); ++index) {
        items[index]->on(Pointer::Click, [this, action, index] {
            if (open_) action(index);
        });
    }
}

}  // namespace Lumerind::Games
