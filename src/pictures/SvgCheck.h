#pragma once

#include <cstddef>
#include <string_view>

namespace pictures {

/// Throws `stage::ContentError` unless `text` is well-formed, stands alone, and can be drawn in reasonable
/// time and memory. Gives the number of its elements.
std::size_t checkSvg(std::string_view text);

}  // namespace pictures
