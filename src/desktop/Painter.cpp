/*
 * Flattens the stage's scene into a list of sprites, topmost first, compares it with the list of
 * the last call, and repaints only the rectangles that differ. That comparison counts only while
 * the canvas and the stage's area on it are the same as then; otherwise the whole canvas is
 * damaged. Within a rectangle, painting starts at the topmost sprite that hides all beneath it, or
 * at black.
 */
#include "desktop/Painter.h"

#include <algorithm>
#include <array>

#include "desktop/Damage.h"
#include "desktop/Flattener.h"
#include "stage/Stage.h"

namespace desktop {
namespace {

/// Preparing is a guess at the screen's size, and not worth more than this.
constexpr double mostPreparedPixels = 1920.0 * 1200;
/// To skip what lies beneath fewer pixels than these would save less than it costs.
constexpr std::int64_t leastWorthSkipping = 100'000;

void paintBlack(cairo_t* cairo, const PixelRect& rect) {
    setColor(cairo, 0x000000);
    addRectangle(cairo, rect);
    cairo_fill(cairo);
}

/// What is left of `whole` above, below, left and right of `part`.
std::array<PixelRect, 4> around(const PixelRect& part, const PixelRect& whole) {
    // The strips above and below take the whole width, those beside only the height of `part`, so
    // none overlap. For a 20 by 20 part at (10, 10) in 100 by 50 at (0, 0), they are 100 by 10,
    // 100 by 20, 10 by 20 and 70 by 20.
    return {{{whole.x, whole.y, whole.width, part.y - whole.y},
             {whole.x, part.bottom(), whole.width, whole.bottom() - part.bottom()},
             {whole.x, part.y, part.x - whole.x, part.height},
             {part.right(), part.y, whole.right() - part.right(), part.height}}};
}

/// Paints `area`, leaving out what opaque sprites hide of it.
void repaint(cairo_t* cairo, const PixelRect& area, const DisplayList& sprites) {
    if (area.isEmpty()) return;
    auto ground = sprites.begin();
    for (; ground != sprites.end(); ++ground) {
        // A sprite that hides the whole area ends the search, however small the area. One that
        // hides 500 by 400 pixels of a larger one splits it; one that hides 300 by 300, or 90,000,
        // is passed over.
        const PixelRect hidden = ground->core().intersected(area);
        if (hidden == area) break;
        if (hidden.isEmpty() || hidden.area() < leastWorthSkipping) continue;
        repaint(cairo, hidden, sprites);
        for (const PixelRect& rest : around(hidden, area)) repaint(cairo, rest, sprites);
        return;
    }
    if (ground == sprites.end()) paintBlack(cairo, area);
    // A reverse iterator points at the element before its base, so this starts with `ground`
    // itself and ends with the topmost sprite.
    std::for_each(std::make_reverse_iterator(ground == sprites.end() ? ground : ground + 1), sprites.rend(),
                  [&](const Sprite& sprite) { sprite.paint(cairo, area); });
}

}  // namespace

struct Painter::State {
    explicit State(std::chrono::milliseconds patience) : flattener(patience) {}

    Flattener flattener;
    // What the last call painted, and where.
    DisplayList sprites;
    Canvas canvas;
    PixelRect stageArea;
};

Painter::Painter(std::chrono::milliseconds patience) : state_(std::make_unique<State>(patience)) {}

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
        for (const PixelRect& rect : damage) {
            // Damage may reach beyond the stage. That is painted black first, and the stage's part
            // then goes over it.
            const PixelRect onStage = rect.intersected(viewport.area());
            if (onStage != rect) paintBlack(context.get(), rect);
            repaint(context.get(), onStage, state_->sprites);
        }
    }
    state_->flattener.trim();
    return damage;
}

void Painter::prepare(const stage::Stage& stage) {
    const stage::Size size = stage.format().size;
    if (size.width * size.height > mostPreparedPixels) return;
    const Viewport viewport(size, static_cast<int>(size.width), static_cast<int>(size.height));
    state_->sprites = state_->flattener.flatten(stage.scene(), viewport);
    // The sprites kept here hold their rasters for the first `paint`, but are on no canvas yet, so
    // they must not be compared with.
    invalidate();
}

void Painter::invalidate() { state_->canvas = {}; }

}  // namespace desktop
