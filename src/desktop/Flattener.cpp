/*
 * Walks a scene tree from the topmost node downward and gathers sprites for its leaves and glows.
 * Matrix, alpha and tint are combined on the way down, while one shared pass collects the sprites
 * and tells when nothing further down is needed. The kind of a leaf decides which maker places it.
 * The resulting list therefore begins with the topmost sprite.
 */
#include "desktop/Flattener.h"

#include <algorithm>

#include "desktop/PictureFile.h"
#include "stage/Clip.h"

namespace desktop {
namespace {

using stage::Node;

/// Once the sprites would fill the stage this many times over, what lies beneath them is left out.
/// This bounds the time and the memory that any scene can take.
constexpr int maxOverdraw = 32;

}  // namespace

struct Flattener::Pass {
    const Viewport& viewport;
    Artwork::Clock::time_point deadline;
    DisplayList sprites;
    std::int64_t pixels = 0;
    bool isComplete = false;

    void add(std::optional<Sprite> sprite, Sprite::Id id, double alpha, std::optional<stage::Color> tint) {
        if (!sprite) return;
        sprite->id = id;
        sprite->alpha = alpha;
        sprite->tint = tint;
        // A blown-up raster counts as the whole viewport, whatever its box. The sprite that
        // crosses the limit is still kept: of 40 translucent full-size sprites, the 33rd is the
        // last.
        pixels += (sprite->raster->isBlownUp ? viewport.area() : sprite->box).area();
        isComplete = sprite->hides(viewport.area()) || pixels > maxOverdraw * viewport.area().area();
        sprites.push_back(std::move(*sprite));
    }
};

DisplayList Flattener::flatten(const Node& scene, const Viewport& viewport) {
    // One deadline serves the whole pass, so several late pictures share the patience instead of
    // adding theirs up.
    Pass pass{viewport, Artwork::Clock::now() + patience_};
    visit(scene, {.matrix = viewport.matrix()}, pass);
    return std::move(pass.sprites);
}

void Flattener::trim() {
    halos_.trim();
    drawings_.trim();
    rasters_.trim();
    typesetter_.trim();
}

void Flattener::visit(const Node& node, const Look& outer, Pass& pass) {
    const double alpha = outer.alpha * std::min(node.alpha, 1.0);
    // The negated test drops a NaN alpha too. Past it alpha is above zero, which the halo's
    // division by it needs.
    if (!node.isShown() || !(alpha > 0)) return;
    // The outermost tint wins over those further in.
    const Look look{outer.matrix * node.matrix(), alpha, outer.tint ? outer.tint : node.tint};
    const std::size_t first = pass.sprites.size();

    if (node.kind() == Node::Kind::Clip) {
        const auto& children = static_cast<const stage::Clip&>(node).children();
        for (auto child = children.rbegin(); child != children.rend() && !pass.isComplete; ++child) {
            visit(**child, look, pass);
        }
    } else {
        pass.add(spriteOf(node, look.matrix, pass), {node.id(), false}, alpha, look.tint);
    }

    // The glow surrounds only what this node added, from `first` on, and follows it in the list,
    // so it lies beneath. The node's own tint doesn't color it.
    if (node.glow && !pass.isComplete) {
        pass.add(halos_.place(*node.glow, std::span(pass.sprites).subspan(first), alpha, pass.viewport),
                 {node.id(), true}, alpha, outer.tint.value_or(node.glow->color));
    }
}

std::optional<Sprite> Flattener::spriteOf(const Node& leaf, const stage::Matrix& matrix, const Pass& pass) {
    const Viewport& viewport = pass.viewport;
    if (leaf.kind() == Node::Kind::Image) {
        const auto& image = static_cast<const stage::Image&>(leaf);
        return rasters_.place(std::static_pointer_cast<const PictureFile>(image.picture()), image.size(),
                              matrix, viewport, pass.deadline);
    }
    if (leaf.kind() == Node::Kind::TextField) {
        const auto& field = static_cast<const stage::TextField&>(leaf);
        const double scale = field.style().size / Typesetter::fontSize;
        if (field.text.empty() || !(scale > 0)) return std::nullopt;
        return rasters_.place(typesetter_.set(field.text, field.style()), {scale, scale}, matrix, viewport,
                              pass.deadline);
    }
    return drawings_.place(static_cast<const stage::Shape&>(leaf), matrix, viewport);
}

}  // namespace desktop
