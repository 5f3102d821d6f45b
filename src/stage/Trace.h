#pragma once

#include <string_view>

namespace stage {

/// Writes one diagnostic line of the running stage.
void trace(std::string_view line);

}  // namespace stage
