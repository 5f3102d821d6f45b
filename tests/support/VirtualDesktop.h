#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Fixture.h"
#include "support/Process.h"

namespace tests {

/// The top row first.
using Pixels = std::vector<std::uint32_t>;
inline constexpr std::uint32_t colourBits = 0xFFFFFF;

/// A display of its own with a window manager on it, and a folder for the files of what runs there.
class VirtualDesktop {
public:
    const int width;
    const int height;

    VirtualDesktop(int width, int height);

    const std::filesystem::path& folder() const { return folder_.root(); }
    /// Starts a program on this desktop, free of the user's own settings.
    Process start(const std::vector<std::string>& command, Environment environment = {}) const;
    /// Returns once the display has taken the input.
    void xdotool(std::vector<std::string> arguments) const;
    /// The bottom `rows` rows of the screen, by default all.
    Pixels screenshot(std::optional<int> rows = {}) const;

private:
    TempContent folder_;
    Process server_;
    std::string display_;
    Process windowManager_;
};

}  // namespace tests
