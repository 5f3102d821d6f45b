#include "desktop/PictureFile.h"

#include <algorithm>
#include <cmath>

#include "desktop/Painter.h"

namespace desktop {
namespace {

/// A small picture may well be shown large, and a large one is hit by a finger all the same.
int maskSide(double side) { return static_cast<int>(std::clamp(side, 200.0, 960.0)); }

}  // namespace

PictureFile::PictureFile(stage::Size size)
    : size_(size), maskWidth_(maskSide(size.width)), maskHeight_(maskSide(size.height)) {}

bool PictureFile::isDrawnAt(stage::Point unit) const {
    if (!stage::Rect{0, 0, 1, 1}.contains(unit)) return false;
    // Until its hit area is ready, it is hit anywhere in its box.
    if (mask_.empty() && !makeMask()) return true;
    const auto cell = [](double fraction, int cells) {
        return std::min(static_cast<int>(fraction * cells), cells - 1);
    };
    return mask_[cell(unit.y, maskHeight_) * maskWidth_ + cell(unit.x, maskWidth_)];
}

bool PictureFile::makeMask() const {
    const Surface alphas = makeSurface(maskWidth_, maskHeight_, CAIRO_FORMAT_A8);
    const Context context = contextOn(alphas);
    cairo_scale(context.get(), maskWidth_, maskHeight_);
    cairo_translate(context.get(), 0.5, 0.5);
    // It waits no longer than a screen would.
    if (drawHits(context.get(), Clock::now() + Painter::aboutAFrame) != Drawn::Whole) return false;

    mask_.assign(static_cast<std::size_t>(maskWidth_) * maskHeight_, !isSound());
    if (!isSound()) return true;
    auto cell = mask_.begin();
    for (int y = 0; y < maskHeight_; ++y) {
        for (const std::uint8_t alpha : rowOf<std::uint8_t>(alphas, y)) *cell++ = alpha != 0;
    }
    return true;
}

}  // namespace desktop
