#pragma once

#include <set>
#include <string>
#include <vector>

#include "stage/Clip.h"

namespace tests {

/// One line for each object, so that a failed comparison shows what differs.
using Snapshot = std::multiset<std::string>;

/// Everything that shows, exactly as it is at this moment.
Snapshot pictureOf(const stage::Clip& root);

/// What a restart must bring back: the named clips, the copies and the lines. It leaves out the children in
/// `except`, the order of layers, and how far an animation has got.
Snapshot boardOf(const stage::Clip& root, const std::vector<std::string>& except);

/// The lines of `one` that `other` lacks.
std::vector<std::string> lacking(const Snapshot& one, const Snapshot& other);

}  // namespace tests
