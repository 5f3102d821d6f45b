#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "desktop/Canvas.h"

namespace desktop {

/// Pixels to paint on when there is no window. They start black.
class Bitmap {
public:
    Bitmap(int width, int height);

    Canvas canvas();
    stage::Color at(int x, int y) const;
    /// Throws `std::runtime_error` if the file can't be written.
    void savePng(const std::filesystem::path& file);

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace desktop
