/*
 * Flips items between two frames and compares the frames with a key. The two later templates add
 * to the first by handing their settings down: one closes the gate before the shared set-up, the
 * other adds a second click handler after it.
 */
#include "Lumerind/Games/Toggles.h"

#include "stage/Trace.h"

namespace Lumerind::Games {

void Click_Switch::Init(Clip& root, const Setup& setup) {
    ans_ = setup.ans;
    btnDefaultFrame_ = setup.btnDefaultFrame;
    btns_ = numberedChildren(root, setup.btnName, setup.btnCount);
    gate_.onClick(btns_, [this, jumpFrame = setup.btnJumpFrame](int item) {
        Clip& btn = *btns_[item];
        // On any frame but the default a click leads back to the default. With frames 1 and 2,
        // clicks give 2, 1, 2 and so on.
        btn.gotoAndStop(btn.currentFrame() == btnDefaultFrame_ ? jumpFrame : btnDefaultFrame_);
    });
    Restart();
}

void Click_Switch::Restart() { Common::SetMcsFrame(btns_, btnDefaultFrame_); }

bool Click_Switch::Check(const Key& key) const {
    // The size is compared first, because `std::equal` would read past the items if the key were
    // longer. With three items, {2, 1} judges the first two, and an empty key passes.
    return key.size() <= btns_.size() &&
           std::equal(key.begin(), key.end(), btns_.begin(),
                      [](int frame, const Clip* btn) { return btn->currentFrame() == frame; });
}

void Click_SwitchV2::Init(Clip& root, const Setup& setup) {
    gate_.closeUntilClickOn(root.child(setup.color));
    Click_Switch::Init(root, {.btnDefaultFrame = setup.btnDefaultFrame,
                              .btnJumpFrame = setup.btnJumpFrame,
                              .ans = setup.ans,
                              .btnCount = setup.btnCount,
                              .btnName = setup.btnName});
}

void Click_JumpV2::Init(Clip& root, const Setup& setup) {
    // `btnName` is not handed on, so the default "btn" applies.
    Click_SwitchV2::Init(root, {.btnDefaultFrame = setup.btnDefaultFrame,
                                .btnJumpFrame = setup.btnJumpFrame,
                                .ans = setup.ans,
                                .btnCount = setup.btnCount,
                                .color = setup.color});
    gate_.onClick(btns_, [](int) { stage::trace("abc"); });
}

}  // namespace Lumerind::Games
