#pragma once

#include <vector>

#include "kit/Lesson.h"
#include "output/Checker.h"
#include "output/Tree.h"

namespace volume {

/// A rule that one page of the volume breaks.
struct PageBreach {
    int lesson = 0;
    std::string movie;
    Breach breach;
};

/// "lesson 16, game3: too small: ..."
std::string describe(const PageBreach& found);
/// Every breach on every page, in the order a child meets the pages.
std::vector<PageBreach> breachesOf(const std::vector<Lesson>& lessons);

/// Every movie, picture and sound of the volume, where the player looks for it. Throws, naming each, if a
/// page breaks one of the `refusedRules`.
Tree contentOf(const std::vector<Lesson>& lessons);

/// The trials of every page, one file for each lesson, for the tests to play.
Files movesOf(const std::vector<Lesson>& lessons);

}  // namespace volume
