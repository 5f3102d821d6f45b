#pragma once

#include <memory>
#include <vector>

#include "desktop/Canvas.h"

struct SDL_Surface;
struct SDL_Window;

namespace desktop {

using decoding::PixelRect;

/// The program's one window, painted by the processor alone. Its operations throw `std::runtime_error` if
/// the display fails them.
class Window {
public:
    /// The connection to the display, which a window holds. Made earlier, it lets other work overlap the time
    /// that connecting takes.
    struct Display {
        Display();
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
        ~Display();
    };

    /// `size` is what the window has for as long as it is not full screen.
    Window(stage::Size size, bool fullScreen);

    void enterFullScreen();
    /// What to paint on. A change of size replaces it.
    Canvas canvas();
    /// Puts these parts of the canvas on the screen.
    void present(const std::vector<PixelRect>& parts);

private:
    struct Release {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Surface* surface) const;
    };

    Display display_;
    std::unique_ptr<SDL_Window, Release> window_;
    /// Stands in for the window's own pixels where those are not in the format of a `Canvas`.
    std::unique_ptr<SDL_Surface, Release> standIn_;
};

}  // namespace desktop
