#pragma once

#include <chrono>
#include <future>

#include "desktop/Viewport.h"
#include "desktop/Window.h"
#include "stage/Stage.h"

union SDL_Event;

namespace desktop {

class Painter;

/// Runs a started stage in a window: gives it the pointer and the time, and shows what it looks like.
class Loop {
public:
    /// Opens the window, and shows the first picture.
    Loop(stage::Stage& stage, Painter& painter);

    /// Returns when the stage wants to exit or the window is closed.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    stage::Time now() const;
    void deliver(const SDL_Event& event);
    void press(int x, int y);
    void release(stage::Point at);
    /// The stage's point under a pixel of the window, or the one nearest to it.
    stage::Point pointAt(int x, int y) const;
    void show();

    stage::Stage& stage_;
    Painter& painter_;
    bool fullScreen_;
    /// Opening a window is mostly waiting, so another thread prepares the first picture meanwhile.
    std::future<void> preparing_;
    Window window_;
    /// Of the picture that shows now, which is what the pointer aims at.
    Viewport viewport_;
    Clock::time_point start_;
    bool pressed_ = false;
    bool exposed_ = false;
    bool closed_ = false;
};

}  // namespace desktop
