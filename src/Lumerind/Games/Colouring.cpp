/*
 * Colours clicked items with the palette's selected colour and compares the result with a key.
 * Print_Jump keeps no record of its own, since an item's current frame tells its colour and the
 * checks read it back. Tinting records the chosen index in colourOf_ beside each tint, and judge
 * reads only that record. Both set-ups end in Restart, which makes the items uncoloured and
 * selects colour 0.
 */
#include "Lumerind/Games/Colouring.h"

#include "stage/Trace.h"

namespace Lumerind::Games {

namespace {

constexpr int uncolouredFrame = 1;

/// None beyond the key's end, and that matches nothing.
std::optional<int> entryOf(const Key& key, std::size_t item) {
    return item < key.size() ? std::optional(key[item]) : std::nullopt;
}

std::string textOf(std::optional<int> entry) { return entry ? std::to_string(*entry) : "null"; }

}  // namespace

void Print_Jump::InitGame(Clip& root, const Setup& setup) {
    ans_ = setup.ans;
    btns_ = numberedChildren(root, setup.btnName, setup.btnCount);
    for (Clip* btn : btns_)
        btn->on(Pointer::Click, [this, btn] { btn->gotoAndStop(palette_.colourFrame()); });
    palette_.wire(numberedChildren(root, setup.colorName, setup.colorCount));
    Restart();
}

void Print_Jump::Restart() {
    palette_.select(0);
    Common::SetMcsFrame(btns_, uncolouredFrame);
}

bool Print_Jump::Check() const {
    for (std::size_t item = 0; item < btns_.size(); ++item) {
        const int frame = btns_[item]->currentFrame();
        const auto entry = entryOf(ans_, item);
        if (entry == frame) continue;
        stage::trace(std::to_string(item));
        stage::trace(std::to_string(frame));
        stage::trace(textOf(entry));
        return false;
    }
    return true;
}

bool Print_Jump::Check(const Key& key) {
    ans_ = key;
    return Check();
}

bool Print_Jump::CheckV2() const {
    for (std::size_t item = 0; item < btns_.size(); ++item) {
        const int frame = btns_[item]->currentFrame();
        const auto entry = entryOf(ans_, item);
        // With the entry anyColouredFrame, frame 3 passes and frame 1 fails. Any other entry must
        // equal the frame, and a missing one never does.
        if (entry == anyColouredFrame ? frame == uncolouredFrame : entry != frame) return false;
    }
    return true;
}

void Tinting::Init(Clip& root, const Setup& setup) {
    colors_ = setup.colors;
    defaultColor_ = setup.defaultColor;
    btns_ = numberedChildren(root, setup.btnName, setup.btnCount);
    // Without a key, Print_Color skips every item, whereas Print_Color2 passes only while no item
    // is coloured.
    ans_ = setup.ans.empty() ? Key(btns_.size(), unsetMarker()) : setup.ans;
    for (std::size_t item = 0; item < btns_.size(); ++item) {
        btns_[item]->on(Pointer::Click, [this, item] {
            Common::SetColor(*btns_[item], colors_.at(palette_.selected()));
            colourOf_[item] = palette_.selected();
        });
    }
    palette_.wire(numberedChildren(root, "btnC", static_cast<int>(colors_.size())));
    // Restart also gives colourOf_ its size, which the click handlers and judge rely on when they
    // index it.
    Restart();
}

void Tinting::Restart() {
    for (Clip* btn : btns_) Common::SetColor(*btn, defaultColor_);
    colourOf_.assign(btns_.size(), unsetMarker());
    palette_.select(0);
}

int Tinting::unsetMarker() const { return negatives_ == Negatives::Skip ? skip : uncoloured; }

bool Tinting::judge(const Key& key) const {
    for (std::size_t item = 0; item < btns_.size(); ++item) {
        const int colour = colourOf_[item];
        const auto entry = entryOf(key, item);
        // Only an entry that exists can be skipped. A missing one falls through to the comparison,
        // where it equals no colour and fails the check.
        if (negatives_ == Negatives::Skip && entry && *entry < 0) continue;
        if (entry == anyColour) {
            if (colour == uncoloured) return false;
        } else if (entry != colour) {
            stage::trace(std::to_string(colour) + " " + textOf(entry));
            return false;
        }
    }
    stage::trace("cheer");
    return true;
}

}  // namespace Lumerind::Games
