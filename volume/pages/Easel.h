#pragma once

#include <string>

#include "kit/Page.h"

namespace volume {

/// Free drawing on a sheet with ten empty frames, with four crayons and four pen sizes.
Page easelPage(const std::string& sentence);

}  // namespace volume
