#include "desktop/Rasters.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using stage::Matrix;

/// Artwork that is blown up further than this is drawn at `standInSide`, and that is stretched.
constexpr int maxDrawnSide = 16384;
constexpr int standInSide = 1024;
/// Nothing that is larger or further off than this, in pixels, is drawn at all.
constexpr double maxReach = 4e6;

/// Sizes upright artwork so that its edges fall between pixels. This is for artwork centred on the origin.
void snapSize(double& scale, double& offset, double side) {
    const double pixels = std::max(1.0, std::round(std::abs(scale) * side));
    scale = std::copysign(pixels / side, scale);
    offset = std::fmod(pixels, 2) / 2;
}

/// The opaque run through the middle of the middle row, and as many rows above and below as match it.
PixelRect opaqueCore(const Surface& pixels) {
    const PixelRect whole = areaOf(pixels);
    const auto isOpaque = [&](int y, int left, int right) {
        std::uint32_t common = ~0U;
        for (const std::uint32_t pixel : rowOf<std::uint32_t>(pixels, y).subspan(left, right - left))
            common &= pixel;
        return common >> 24 == 0xFF;
    };
    int left = whole.width / 2;
    int right = left + 1;
    int top = whole.height / 2;
    int bottom = top + 1;
    if (whole.isEmpty() || !isOpaque(top, left, right)) return {};
    while (left > 0 && isOpaque(top, left - 1, left)) --left;
    while (right < whole.width && isOpaque(top, right, right + 1)) ++right;
    while (top > 0 && isOpaque(top - 1, left, right)) --top;
    while (bottom < whole.height && isOpaque(bottom, left, right)) ++bottom;
    return {left, top, right - left, bottom - top};
}

void drawStandIn(cairo_t* cairo, const Artwork& artwork) {
    const stage::Rect box = artwork.box();
    const Surface standIn = makeSurface(standInSide, standInSide);
    const Context context = contextOn(standIn);
    cairo_scale(context.get(), standInSide / box.width, standInSide / box.height);
    cairo_translate(context.get(), -box.x, -box.y);
    artwork.draw(context.get());
    drawStretched(cairo, standIn, box);
}

std::shared_ptr<const Raster> rasterise(const std::shared_ptr<const Artwork>& artwork, const Matrix& pose,
                                        const PixelRect& part) {
    Surface pixels = makeSurface(part.width, part.height);
    const Context context = contextOn(pixels, part);
    transform(context.get(), pose);
    const stage::Rect whole = pose.apply(artwork->box());
    const bool isBlownUp = std::max(whole.width, whole.height) > maxDrawnSide;
    if (isBlownUp) {
        drawStandIn(context.get(), *artwork);
    } else {
        artwork->draw(context.get());
    }
    const PixelRect core = opaqueCore(pixels);
    return std::make_shared<Raster>(Raster{std::move(pixels), core, artwork, isBlownUp});
}

}  // namespace

std::optional<Sprite> Rasters::place(const std::shared_ptr<const Artwork>& artwork, stage::Size scale,
                                     const Matrix& matrix, const Viewport& viewport) {
    Matrix pose = matrix * Matrix{.a = scale.width, .d = scale.height};
    const stage::Rect own = artwork->box();
    const double reach = std::abs(pose.a) + std::abs(pose.b) + std::abs(pose.c) + std::abs(pose.d) +
                         std::abs(pose.tx) + std::abs(pose.ty);
    if (!(reach < maxReach) || !pose.inverse() || own.width <= 0) return std::nullopt;

    pose.tx = pose.ty = 0;
    if (pose.b == 0 && pose.c == 0 && own.centre() == stage::Point{}) {
        snapSize(pose.a, pose.tx, own.width);
        snapSize(pose.d, pose.ty, own.height);
    }
    const int x = static_cast<int>(std::lround(matrix.tx - pose.tx));
    const int y = static_cast<int>(std::lround(matrix.ty - pose.ty));

    PixelRect part = PixelRect::around(pose.apply(own));
    const PixelRect shown = part.intersected(viewport.area().moved(-x, -y));
    if (shown.isEmpty()) return std::nullopt;
    if (part.area() > 2 * viewport.area().area() || std::max(part.width, part.height) > maxDrawnSide)
        part = shown;

    const Matrix& natural = viewport.matrix();
    const bool isNatural = matrix.a == natural.a && matrix.b == 0 && matrix.c == 0 && matrix.d == natural.d;
    auto raster = (isNatural ? natural_ : transformed_)
                      .get({artwork.get(), {pose.a, pose.b, pose.c, pose.d}, part},
                           [&] { return rasterise(artwork, pose, part); });
    return Sprite{.raster = std::move(raster), .box = part.moved(x, y)};
}

void Rasters::trim() {
    natural_.trim();
    transformed_.trim();
}

}  // namespace desktop
