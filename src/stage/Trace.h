#pragma once

#include <string>
#include <string_view>

namespace stage {

/// `text` with "?" for each control character, so that a name from a file can neither break a line nor
/// steer the terminal.
std::string printable(std::string_view text);

/// Writes one diagnostic line of the running stage.
void trace(std::string_view line);

}  // namespace stage
