/*
 * Makes a glow by painting the sprites it surrounds into one 8-bit mask and blurring that along
 * both axes. Finished masks are cached under the members' arrangement, the size, the radius and
 * the strength. Color and shared alpha stay out of that key, so a change of tint needs no new
 * mask.
 */
#include "desktop/Halos.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr double maxRadius = 128;
constexpr double fullAlpha = 255;

/// `mask` blurred along its rows and multiplied by `gain`, with rows and columns swapped: twice makes a box
/// blur.
Surface blurAndSwap(const Surface& mask, int radius, double gain) {
    const PixelRect area = areaOf(mask);
    Surface swapped = makeSurface(area.height, area.width, CAIRO_FORMAT_A8);
    unsigned char* const target = cairo_image_surface_get_data(swapped.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(swapped.get());
    const double weight = gain / (2 * radius + 1);
    for (int y = 0; y < area.height; ++y) {
        const auto row = rowOf<std::uint8_t>(mask, y);
        int sum = 0;
        // `sum` covers the pixels from x - radius to x + radius; starting at -radius fills it
        // before the first write. Pixels beyond the edges count as zero. With radius 1 and gain 1,
        // a row of 0, 255, 0 becomes 85, 85, 85.
        for (int x = -radius; x < area.width; ++x) {
            if (x + radius < area.width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0)
                target[x * stride + y] = static_cast<std::uint8_t>(std::min(sum * weight + 0.5, fullAlpha));
        }
    }
    cairo_surface_mark_dirty(swapped.get());
    return swapped;
}

}  // namespace

std::optional<Sprite> Halos::place(const stage::Glow& glow, std::span<const Sprite> members,
                                   double sharedAlpha, const Viewport& viewport) {
    if (members.empty() || !(glow.blur > 0 && glow.strength > 0)) return std::nullopt;
    const int radius = static_cast<int>(std::ceil(std::min(glow.blur * viewport.matrix().a / 2, maxRadius)));
    PixelRect box;
    for (const Sprite& member : members) box = box.united(member.box);
    // Grown only after the cut to the viewport, to leave room for the blur, which spreads `radius`
    // pixels beyond the shape.
    box = box.intersected(viewport.area()).grown(radius);

    // Rounded, so that a fade of the whole doesn't ask for a new halo on every frame.
    const auto ownAlpha = [&](const Sprite& member) {
        // A member at 0.25 under a shared alpha of 0.5 gives 128/255.
        return std::round(member.alpha / sharedAlpha * fullAlpha) / fullAlpha;
    };
    std::vector<Member> arrangement;
    for (const Sprite& member : members) {
        // Places are relative to the box, so members moving together within the viewport keep
        // their halo.
        arrangement.emplace_back(member.raster->version, member.box.moved(-box.x, -box.y), ownAlpha(member));
    }
    auto raster = cache_.get({std::move(arrangement), box.width, box.height, radius, glow.strength}, [&] {
        const Surface shape = makeSurface(box.width, box.height, CAIRO_FORMAT_A8);
        const Context context = contextOn(shape, box);
        for (Sprite member : members) {
            member.alpha = ownAlpha(member);
            member.paint(context.get(), box);
        }
        // Strength waits for the second blur, since values clipped at 255 in the first would
        // distort it.
        return std::make_shared<Raster>(
            Raster{blurAndSwap(blurAndSwap(shape, radius, 1), radius, glow.strength)});
    });
    return Sprite{.raster = std::move(raster), .box = box};
}

}  // namespace desktop
