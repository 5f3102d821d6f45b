#pragma once

#include <string>
#include <vector>

#include "kit/Lesson.h"

namespace volume {

/// A page in its place in a lesson.
struct Activity {
    const Page& page;
    std::string label;  ///< Names its narrations.
    std::string movie;
    bool hasPrevious = false;
    bool hasNext = false;

    /// The name of its restart button.
    std::string restartName() const { return page.via ? "fanhui" : "btnRestart"; }
    /// The page with its backdrop, its sentence and its buttons.
    Node root(const Theme& theme) const;
};

/// In the order a child meets them.
std::vector<Activity> activitiesOf(const Lesson& lesson);

}  // namespace volume
