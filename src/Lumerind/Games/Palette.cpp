/*
 * Selects one button of a row: a click and a direct call both go through `select`, which stores
 * the index, repaints the whole row and then runs the callback.
 */
#include "Lumerind/Games/Palette.h"

namespace Lumerind::Games {

void Palette::wire(std::vector<Clip*> buttons, Action onSelected) {
    buttons_ = std::move(buttons);
    onSelected_ = std::move(onSelected);
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        buttons_[index]->on(Pointer::Click, [this, index] { select(index); });
    }
}

void Palette::select(int index) {
    selected_ = index;
    for (int k = 0; k < std::ssize(buttons_); ++k) buttons_[k]->gotoAndStop(k == index ? 2 : 1);
    // Comes last, so the callback already finds the new index and frames.
    if (onSelected_) onSelected_();
}

}  // namespace Lumerind::Games
