#pragma once

#include <string>
#include <string_view>

namespace stage {

/// `text` as UTF-8 with "?" for each byte that doesn't belong to a whole character and for each character
/// that isn't shown as itself, so that a name from a file can neither break a line, nor steer the terminal,
/// nor turn a part of the line around or hide it.
std::string printable(std::string_view text);

/// Writes one diagnostic line of the running stage.
void trace(std::string_view line);

}  // namespace stage
