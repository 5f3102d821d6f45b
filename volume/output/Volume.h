#pragma once

#include <vector>

#include "kit/Lesson.h"
#include "output/Tree.h"

namespace volume {

/// Every movie, picture and sound of the volume, where the player looks for it.
Tree contentOf(const std::vector<Lesson>& lessons);

/// The trials of every page, one file for each lesson, for the tests to play.
Files movesOf(const std::vector<Lesson>& lessons);

}  // namespace volume
