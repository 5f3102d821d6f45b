#pragma once

#include <string>

#include "kit/Things.h"

// Larger numbers, shown as tens and ones.
namespace volume {

Node pencil(double width);
Figure pencilBundle();
/// Pencils tied in bundles of ten, above the loose ones.
Figure pencilBundles(int count);
/// Towers of ten cubes and the loose cubes, above a blank for the tens and a blank for the ones.
Figure tensAndOnes(int count);
/// Trays of ten, two rows of five in each, in `columns`. The last tray is only partly full.
Figure traysOfTen(const Things& things, double cell, int columns = 1);
/// An abacus with ten beads to a wire, and only as many beads as are to be counted.
Figure abacus(int count, int wires, double bead);

}  // namespace volume
