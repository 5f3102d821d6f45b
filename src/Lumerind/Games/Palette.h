#pragma once

#include "Lumerind/Common.h"

namespace Lumerind::Games {

/// A row of buttons of which a click selects one. That one shows frame 2 and the others frame 1.
class Palette {
public:
    static constexpr int none = -1;

    Palette() = default;
    Palette(const Palette&) = delete;
    Palette& operator=(const Palette&) = delete;

    /// `onSelected` runs after every selection, by click or by `select`.
    void wire(std::vector<Clip*> buttons, Action onSelected = {});
    /// Takes a button's index, or `none`.
    void select(int index);
    int selected() const { return selected_; }
    /// The frame on which a clip shows the selected colour: 1 for none, then one frame per colour.
    int colourFrame() const { return selected_ + 2; }

private:
    std::vector<Clip*> buttons_;
    Action onSelected_;
    int selected_ = none;
};

}  // namespace Lumerind::Games
