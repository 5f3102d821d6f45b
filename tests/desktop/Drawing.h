#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "decoding/Cairo.h"
#include "desktop/PictureFile.h"
#include "support/Screens.h"

namespace tests {

/// Draws `picture` at the size `size` onto a surface of that size, as screens do until one shows it whole.
inline decoding::Surface drawnAt(const stage::Picture& picture, stage::Size size) {
    decoding::Surface drawn =
        decoding::makeSurface(static_cast<int>(size.width), static_cast<int>(size.height));
    const decoding::Context context = decoding::contextOn(drawn);
    cairo_scale(context.get(), size.width, size.height);
    cairo_translate(context.get(), 0.5, 0.5);
    drawnOnScreens(dynamic_cast<const desktop::PictureFile&>(picture), context.get());
    cairo_surface_flush(drawn.get());
    return drawn;
}

inline decoding::Surface drawnAtItsSize(const stage::Picture& picture) {
    return drawnAt(picture, picture.size());
}

/// The decoders that this thread has started and that still run.
inline std::vector<pid_t> decoders() {
    std::ifstream children("/proc/self/task/" + std::to_string(gettid()) + "/children");
    std::vector<pid_t> found;
    for (pid_t child = 0; children >> child;) found.push_back(child);
    return found;
}

inline std::vector<std::uint32_t> pixelsOf(const decoding::Surface& surface) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < decoding::areaOf(surface).height; ++y)
        std::ranges::copy(decoding::rowOf<std::uint32_t>(surface, y), std::back_inserter(pixels));
    return pixels;
}

}  // namespace tests
