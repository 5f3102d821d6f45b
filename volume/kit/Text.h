#pragma once

#include <string>
#include <string_view>

#include "stage/Geometry.h"

namespace volume {

/// A child's name: `prefix` followed by `number`.
std::string numbered(std::string_view prefix, int number);
/// With at most two decimals, and no trailing zeros.
std::string decimal(double number);
/// "#rrggbb".
std::string hex(stage::Color color);
/// Sixteen hexadecimal digits that stand for `bytes`, the same on every run.
std::string digest(std::string_view bytes);

}  // namespace volume
