#pragma once

#include <string>
#include <vector>

#include "kit/Backdrop.h"
#include "kit/Page.h"

namespace volume {

struct Lesson {
    std::string title;
    std::string emblem;      ///< The emoji by which a child knows the lesson.
    std::string objectives;  ///< Goes on from "In this lesson, you will".
    Theme theme;

    Page scene;
    Page exploration;
    Page stickers;
    std::vector<Page> games;
    /// The practice page, then any pages that it loads.
    std::vector<Page> practice;
};

}  // namespace volume
