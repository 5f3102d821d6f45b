/*
 * Turns artwork into sprites. `place` splits a matrix into a pose without position, by which
 * rasters are cached, and a position in whole pixels; if no raster fits, `rasterise` draws one. A
 * drawing that isn't whole by the deadline gives a provisional raster, which is used for the rest
 * of that screen and made again on a later one. All calls for one screen must pass the same
 * deadline, since a change of it is what counts as a new screen.
 */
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
    // At least one pixel is kept, so that thin artwork doesn't vanish, and `copysign` keeps it
    // mirrored. With side 1, a scale of 101.3 becomes 101 and the offset 0.5, which puts the edges
    // at -50 and 51 instead of -50.5 and 50.5.
    const double pixels = std::max(1.0, std::round(std::abs(scale) * side));
    scale = std::copysign(pixels / side, scale);
    offset = std::fmod(pixels, 2) / 2;
}

/// The opaque run through the middle of the middle row, and as many rows above and below as match it.
PixelRect opaqueCore(const Surface& pixels) {
    const PixelRect whole = areaOf(pixels);
    // The bitwise "and" of the pixels keeps 0xFF in its top byte, the alpha, only if each of them
    // has it.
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
    // An empty surface has no middle row to look at, so this is tested first.
    if (whole.isEmpty() || !isOpaque(top, left, right)) return {};
    while (left > 0 && isOpaque(top, left - 1, left)) --left;
    while (right < whole.width && isOpaque(top, right, right + 1)) ++right;
    while (top > 0 && isOpaque(top - 1, left, right)) --top;
    while (bottom < whole.height && isOpaque(bottom, left, right)) ++bottom;
    // A row was added only if it is opaque along the whole run, so no pixel in here lets anything
    // through. Opaque pixels elsewhere may be missed.
    return {left, top, right - left, bottom - top};
}

Artwork::Drawn drawBlownUp(cairo_t* cairo, const Artwork& artwork, Artwork::Clock::time_point deadline,
                           bool isStill) {
    const stage::Rect box = artwork.box();
    const Surface standIn = makeSurface(standInSide, standInSide);
    const Context context = contextOn(standIn);
    cairo_scale(context.get(), standInSide / box.width, standInSide / box.height);
    cairo_translate(context.get(), -box.x, -box.y);
    const Artwork::Drawn drawn = artwork.drawBy(context.get(), deadline, isStill);
    drawStretched(cairo, standIn, box);
    return drawn;
}

/// Draws `old`, another raster of the same artwork, in the artwork's own units, as it lay there.
void drawInstead(cairo_t* cairo, const Raster& old) {
    const auto fromPose = old.pose.inverse();
    if (!fromPose) return;
    cairo_save(cairo);
    // From right to left: a pixel of the old raster goes to where its part lay, and then back
    // through the old pose into the artwork's units. The new pose, already set on `cairo`, takes
    // it on from there.
    transform(cairo, *fromPose * Matrix{.tx = static_cast<double>(old.part.x),
                                        .ty = static_cast<double>(old.part.y)});
    drawStretched(cairo, old.pixels,
                  {0, 0, static_cast<double>(old.part.width), static_cast<double>(old.part.height)});
    cairo_restore(cairo);
}

std::shared_ptr<const Raster> rasterise(const std::shared_ptr<const Artwork>& artwork, const Matrix& pose,
                                        const PixelRect& part, Artwork::Clock::time_point deadline,
                                        bool isStill, std::shared_ptr<const Raster> last,
                                        std::uint64_t screen) {
    Surface pixels = makeSurface(part.width, part.height);
    const Context context = contextOn(pixels, part);
    transform(context.get(), pose);
    // The size of the whole artwork decides, even if `part` is only a small piece of it.
    const stage::Rect whole = pose.apply(artwork->box());
    const bool isBlownUp = !artwork->drawsAnySize() && std::max(whole.width, whole.height) > maxDrawnSide;
    const Artwork::Drawn drawn = isBlownUp ? drawBlownUp(context.get(), *artwork, deadline, isStill)
                                           : artwork->drawBy(context.get(), deadline, isStill);
    // The old raster is needed only if nothing at all was drawn. Otherwise it is let go here, and
    // isn't kept as `standIn` either.
    if (drawn != Artwork::Drawn::Nothing) last.reset();
    if (last) drawInstead(context.get(), *last);
    const PixelRect core = opaqueCore(pixels);
    return std::make_shared<Raster>(Raster{.pixels = std::move(pixels),
                                           .core = core,
                                           .source = artwork,
                                           .isBlownUp = isBlownUp,
                                           .isProvisional = drawn != Artwork::Drawn::Whole,
                                           .standIn = std::move(last),
                                           .screen = screen,
                                           .pose = pose,
                                           .part = part});
}

}  // namespace

std::optional<Sprite> Rasters::place(const std::shared_ptr<const Artwork>& artwork, stage::Size scale,
                                     const Matrix& matrix, const Viewport& viewport,
                                     Artwork::Clock::time_point deadline) {
    Matrix pose = matrix * Matrix{.a = scale.width, .d = scale.height};
    const stage::Rect own = artwork->box();
    const double reach = std::abs(pose.a) + std::abs(pose.b) + std::abs(pose.c) + std::abs(pose.d) +
                         std::abs(pose.tx) + std::abs(pose.ty);
    // Written as a negation so that a NaN is refused too. The limit also keeps the rounded
    // positions below well within an `int`.
    if (!(reach < maxReach) || !pose.inverse() || own.width <= 0) return std::nullopt;

    // Without its position, artwork that only moves finds the same raster again.
    pose.tx = pose.ty = 0;
    if (pose.b == 0 && pose.c == 0 && own.centre() == stage::Point{}) {
        snapSize(pose.a, pose.tx, own.width);
        snapSize(pose.d, pose.ty, own.height);
    }
    // The half pixel that snapping may have added is taken off again. Artwork 101 pixels wide at
    // 100.5 gets x = 100, and its part from -50 to 51 lands on 50 to 151.
    const int x = static_cast<int>(std::lround(matrix.tx - pose.tx));
    const int y = static_cast<int>(std::lround(matrix.ty - pose.ty));

    PixelRect part = PixelRect::around(pose.apply(own));
    // The viewport is moved into the coordinates of `part`, which are relative to (x, y).
    const PixelRect shown = part.intersected(viewport.area().moved(-x, -y));
    if (shown.isEmpty()) return std::nullopt;
    // Usually the whole is drawn, so that it can move without a new raster. On a viewport of 1280
    // by 720, more than 1,843,200 pixels are too many, and only what shows is drawn, which then
    // depends on the position.
    if (part.area() > 2 * viewport.area().area() || std::max(part.width, part.height) > maxDrawnSide)
        part = shown;

    const Matrix& natural = viewport.matrix();
    const bool isNatural = matrix.a == natural.a && matrix.b == 0 && matrix.c == 0 && matrix.d == natural.d;
    auto& cache = isNatural ? natural_ : transformed_;
    const Recipe recipe{artwork.get(), {pose.a, pose.b, pose.c, pose.d}, part};
    if (deadline != deadline_) {
        deadline_ = deadline;
        ++screen_;
    }
    // This makes an empty entry for new artwork. References into a map stay valid, so `make` can
    // write through it.
    std::weak_ptr<const Raster>& last = last_[artwork.get()];
    bool isStill = false;
    const auto make = [&] {
        auto made = rasterise(artwork, pose, part, deadline, isStill, last.lock(), screen_);
        if (!made->isProvisional) last = made;
        return made;
    };
    auto raster = cache.get(recipe, make);
    // One made for this same screen is good enough for it. One of an earlier screen is made again,
    // as still if it dates from the screen just before: made on 7, it is still on 8 but not on 9.
    if (raster->isProvisional && raster->screen != screen_) {
        // Its stand-in lives on in it until the new one is made.
        isStill = raster->screen + 1 == screen_;
        cache.erase(recipe);
        raster = cache.get(recipe, make);
    }
    return Sprite{.raster = std::move(raster), .box = part.moved(x, y)};
}

// The caches go first, so that artwork whose last raster they drop loses its entry in the same
// call.
void Rasters::trim() {
    natural_.trim();
    transformed_.trim();
    std::erase_if(last_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace desktop
