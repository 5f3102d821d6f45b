/*
 * Lets a row of items be clicked in order and shows a line for each turn. Both templates share
 * `setUp`, which finds the clips, closes the gate until the colour is clicked and ends in
 * `Restart`; they differ in the lead-in and in whether there is a mover.
 */
#include "Lumerind/Games/Reveals.h"

#include <algorithm>

namespace Lumerind::Games {

template <class Setup>
void Reveals::setUp(Clip& root, const Setup& setup, int leadIn) {
    btns_ = numberedChildren(root, setup.btnName, setup.btnCount, setup.btnStartIndex);
    mcs_ = numberedChildren(root, setup.lineName, setup.lineCount, setup.lineStartIndex);
    gate_.closeUntilClickOn(root.child(setup.color));
    gate_.onClick(btns_, [this, leadIn](int item) {
        if (item != crtIndex_) return;
        if (mcMove_) mcMove_->clip->moveTo(btns_[item]->position());
        const int line = item - leadIn;
        // Past the last line the turn stays with this item, though the mover has already jumped
        // onto it.
        if (line >= std::ssize(mcs_)) return;
        if (line >= 0) mcs_[line]->visible = true;
        ++crtIndex_;
    });
    Restart();
}

void Reveals::Restart() {
    crtIndex_ = 0;
    for (Clip* line : mcs_) line->visible = false;
    if (mcMove_) mcMove_->clip->moveTo(mcMove_->pos);
}

void Click_ShowPicV2::Init(Clip& root, const Setup& setup) { setUp(root, setup, 1); }

bool Click_ShowPicV2::Check() const { return std::ranges::all_of(mcs_, &Clip::visible); }

void Click_GuoHeV2::Init(Clip& root, const Setup& setup) {
    mcMove_.emplace(root.child(setup.mcName));
    setUp(root, setup, 0);
}

bool Click_GuoHeV2::Check() const {
    // An empty row fails here, before `back()` would need an element.
    return !btns_.empty() && mcMove_->clip->position() == btns_.back()->position();
}

}  // namespace Lumerind::Games
