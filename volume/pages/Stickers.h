#pragma once

#include <string>

#include "kit/Backdrop.h"
#include "kit/Page.h"

namespace volume {

struct Stickers {
    int count = 0;
    /// The first stickers, apart: emoji, numerals and signs. Things that belong to `landscape` make up the
    /// count. The player gives each its number of copies by its place here; the panel shows the pictures
    /// first, then the numbers from the least, then the signs.
    std::string own;
    Landscape landscape = Landscape::Meadow;
    /// Stickers that are drawings, which come before all others.
    std::vector<Node> drawn;
    /// How much the player enlarges each copy.
    double copyScale = 2;
    /// What to make, as the end of the sentence "Open the box, and ...".
    std::string task;
    /// Whether the board has a turn button. The player turns a sticker by an eighth on each tap on the first
    /// two boards, which are built of shapes, and by one degree on the others, which no child would see.
    bool turning = false;
};

Page stickerBoard(const Stickers& stickers);

/// Drags a copy of each of `words`, the stickers that show them, onto the board in a row from `first`
/// rightwards, `step` apart. The panel must be open.
Moves layingStickers(const Stickers& stickers, const std::vector<std::string>& words, Point first,
                     double step = 170);

}  // namespace volume
