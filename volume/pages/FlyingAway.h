#pragma once

#include <string>

#include "kit/Page.h"
#include "kit/Things.h"

namespace volume {

/// Birds on a branch. A tap on the bell plays the story: `leaving` of them fly off, and the sum appears.
Page flyingAwayPage(const std::string& sentence, const Things& birds, int leaving);

}  // namespace volume
