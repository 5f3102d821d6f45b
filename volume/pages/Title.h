#pragma once

#include <string>

#include "kit/Page.h"
#include "kit/Things.h"

namespace volume {

/// A page with nothing to solve: two groups hop on the backdrop under their sum, and a hand points at the
/// next button.
Page titlePage(const std::string& sentence, const Things& first, const Things& second);

}  // namespace volume
