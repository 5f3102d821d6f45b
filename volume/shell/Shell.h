#pragma once

#include <vector>

#include "kit/Lesson.h"

// The movies around the activities. Each is given as its root.
namespace volume {

/// Lumerind's own figure.
Node smilingStar(double size);

Node startScreen(const std::vector<Lesson>& lessons);
Node lessonMenu(const Lesson& lesson, int number);
std::vector<Node> cheerMovies();
std::vector<Node> failMovies();

}  // namespace volume
