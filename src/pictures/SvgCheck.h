#pragma once

#include <string_view>

namespace pictures {

/// Throws `stage::ContentError` unless `text` is well-formed, stands alone, and can be drawn in reasonable
/// time and memory.
void checkSvg(std::string_view text);

}  // namespace pictures
