#include "desktop/Painter.h"

#include <algorithm>

#include "desktop/Damage.h"
#include "desktop/Flattener.h"
#include "stage/Stage.h"

namespace desktop {
namespace {

void repaint(cairo_t* cairo, const PixelRect& rect, const DisplayList& sprites, const Viewport& viewport) {
    const PixelRect area = rect.intersected(viewport.area());
    const auto ground =
        std::ranges::find_if(sprites, [&](const Sprite& sprite) { return sprite.hides(area); });
    const bool isGrounded = ground != sprites.end();
    if (!isGrounded || area != rect) {
        setColor(cairo, 0x000000);
        addRectangle(cairo, rect);
        cairo_fill(cairo);
    }
    std::for_each(std::make_reverse_iterator(isGrounded ? ground + 1 : ground), sprites.rend(),
                  [&](const Sprite& sprite) { sprite.paint(cairo, area); });
}

}  // namespace

struct Painter::State {
    Flattener flattener;
    // What the last call painted, and where.
    DisplayList sprites;
    Canvas canvas;
    PixelRect stageArea;
};

Painter::Painter() : state_(std::make_unique<State>()) {}

Painter::~Painter() = default;

std::vector<PixelRect> Painter::paint(const stage::Stage& stage, Canvas canvas) {
    if (canvas.area().isEmpty()) return {};
    const Viewport viewport(stage.format().size, canvas.width, canvas.height);
    DisplayList sprites = state_->flattener.flatten(stage.scene(), viewport);
    const bool isIntact = canvas == state_->canvas && viewport.area() == state_->stageArea;
    auto damage =
        isIntact ? damageBetween(state_->sprites, sprites, viewport.area()) : std::vector{canvas.area()};
    state_->sprites = std::move(sprites);
    state_->canvas = canvas;
    state_->stageArea = viewport.area();

    if (!damage.empty()) {
        const Surface surface = surfaceOn(canvas);
        const Context context = contextOn(surface);
        for (const PixelRect& rect : damage) repaint(context.get(), rect, state_->sprites, viewport);
    }
    state_->flattener.trim();
    return damage;
}

void Painter::prepare(const stage::Stage& stage, const PixelRect& area) {
    if (area.isEmpty()) return;
    state_->sprites = state_->flattener.flatten(stage.scene(), Viewport(stage.format().size, area.width, area.height));
    invalidate();
}

void Painter::invalidate() { state_->canvas = {}; }

}  // namespace desktop
