#include "desktop/Loop.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "desktop/Painter.h"

namespace desktop {
namespace {

Viewport viewportOf(const stage::Stage& stage, const Canvas& canvas) {
    return {stage.format().size, canvas.width, canvas.height};
}

}  // namespace

Loop::Loop(stage::Stage& stage, Painter& painter)
    : stage_(stage),
      painter_(painter),
      fullScreen_(stage.wantsFullScreen()),
      preparing_(std::async(std::launch::async, [&] { painter.prepare(stage); })),
      window_(stage.format().size, fullScreen_),
      viewport_(viewportOf(stage, window_.canvas())) {
    // The first write to fresh pixels is slow, and need not wait for the picture.
    const Canvas canvas = window_.canvas();
    std::memset(canvas.pixels, 0, static_cast<std::size_t>(canvas.stride) * canvas.height);
    preparing_.get();
    show();
    start_ = Clock::now();
}

void Loop::run() {
    while (!closed_ && !stage_.wantsExit()) {
        // Rounded down, the last fraction of a millisecond would be spent spinning.
        const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(stage_.nextTurn() - now());
        SDL_Event event;
        bool waiting = SDL_WaitEventTimeout(&event, std::max(0, static_cast<int>(sleep.count())));
        // Every move counts, since lines are drawn along them, but only the last is painted.
        for (; waiting; waiting = SDL_PollEvent(&event)) deliver(event);
        stage_.advanceTo(now());
        if (stage_.wantsFullScreen() && !std::exchange(fullScreen_, true)) window_.enterFullScreen();
        show();
    }
}

stage::Time Loop::now() const { return std::chrono::duration_cast<stage::Time>(Clock::now() - start_); }

void Loop::deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            stage_.movePointer(pointAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(pointAt(event.button.x, event.button.y));
            break;
        case SDL_WINDOWEVENT:
            // The pointer's grab goes with the focus, so its release might never come.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release(stage_.pointer().position());
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) painter_.invalidate();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
            break;
        case SDL_QUIT:
            closed_ = true;
            break;
    }
}

void Loop::press(int x, int y) {
    if (!viewport_.area().contains({x, y, 1, 1})) return;
    pressed_ = true;
    stage_.pressPointer(pointAt(x, y));
}

void Loop::release(stage::Point at) {
    if (!std::exchange(pressed_, false)) return;
    stage_.releasePointer(at);
    // What a click asks to load is there for the next click, however soon that comes.
    stage_.advanceTo(now());
}

stage::Point Loop::pointAt(int x, int y) const {
    const PixelRect& area = viewport_.area();
    return viewport_.toStage({static_cast<double>(std::clamp(x, area.x, area.right() - 1)),
                              static_cast<double>(std::clamp(y, area.y, area.bottom() - 1))});
}

void Loop::show() {
    const Canvas canvas = window_.canvas();
    viewport_ = viewportOf(stage_, canvas);
    const std::vector<PixelRect> repainted = painter_.paint(stage_, canvas);
    window_.present(std::exchange(exposed_, false) ? std::vector{canvas.area()} : repainted);
    // A new screen is up, and the heap pages that the last one used can go back to the system.
    if (std::ranges::any_of(repainted,
                            [&](const PixelRect& part) { return part.contains(viewport_.area()); })) {
        malloc_trim(0);
    }
}

}  // namespace desktop
