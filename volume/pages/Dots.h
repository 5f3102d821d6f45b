#pragma once

#include <vector>

#include "kit/Figure.h"

// Numbers shown as dots.
namespace volume {

/// So many dots of one colour.
struct Dots {
    int count = 0;
    Color color = colour::red;
};

/// In rows of `perRow`, each dot `size` across.
Figure dots(const Dots& run, int perRow = 5, double size = 26);
/// One to six, as on a die.
Figure pips(int count, Color color = colour::red, double side = 150);
/// `places` empty cells in rows of `perRow`, as one picture.
Node countingFrame(int places, int perRow, double cell);
/// Two rows of five cells, filled in reading order with each run in turn.
Figure tenFrame(const std::vector<Dots>& runs, double cell = 60);

}  // namespace volume
