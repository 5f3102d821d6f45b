#pragma once

#include <vector>

#include "kit/Lesson.h"
#include "output/Checker.h"
#include "output/Tree.h"

namespace volume {

/// One movie of the volume, and the rules of layout that it breaks.
struct Measured {
    int lesson = 0;  ///< None for the start screen and the feedback.
    std::string movie;
    std::vector<Breach> breaches;
};

/// "lesson 16, game3: too small: ..."
std::string describe(const Measured& movie, const Breach& breach);
/// Every movie: the start screen, the feedback, and each lesson's menu and pages in the order a child meets
/// them.
std::vector<Measured> measured(const std::vector<Lesson>& lessons);

/// Every movie, picture and sound of the volume, where the player looks for it. Throws, naming each breach,
/// if a page breaks a rule of layout.
Tree contentOf(const std::vector<Lesson>& lessons);

/// The trials of every page, one file for each lesson, for the tests to play.
Files movesOf(const std::vector<Lesson>& lessons);

}  // namespace volume
