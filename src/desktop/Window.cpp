#include "desktop/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace desktop {
namespace {

constexpr Uint32 canvasFormat = SDL_PIXELFORMAT_XRGB8888;

// Reads SDL's error text at once, before another SDL call can replace it.
template <class Made>
Made* checked(Made* made) {
    if (!made) throw std::runtime_error(std::string("cannot show the window: ") + SDL_GetError());
    return made;
}

}  // namespace

Window::Display::Display() {
    // A touch counts as the mouse, and the click that gives the window the focus counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Nothing but video: with joysticks or sensors, SDL would wait for events by polling.
    const std::string_view driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // Video can start with no screen behind it, so drivers that show nothing count as failures
    // too. A constructor that throws gets no destructor call, hence the clean-up here.
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        throw std::runtime_error("there is no display to show the window on");
    }
    // Only X11 takes pixels as they are; the others need SDL to pass them through a texture.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

Window::Display::~Display() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Window::Release::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void Window::Release::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

// `display_` is declared before `window_`, so the connection is up before this call and closes
// only after the window is destroyed.
Window::Window(stage::Size size, bool fullScreen)
    : window_(checked(
          SDL_CreateWindow("Lumerind", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           static_cast<int>(size.width), static_cast<int>(size.height),
                           SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)))) {}

void Window::enterFullScreen() { SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP); }

Canvas Window::canvas() {
    const SDL_Surface* surface = checked(SDL_GetWindowSurface(window_.get()));
    if (surface->format->format == canvasFormat) {
        standIn_.reset();
    } else {
        // Kept from frame to frame, so that parts not painted again still hold their pixels. Only
        // a change of size replaces it.
        if (!standIn_ || standIn_->w != surface->w || standIn_->h != surface->h) {
            standIn_.reset(
                checked(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, canvasFormat)));
        }
        surface = standIn_.get();
    }
    return {.pixels = surface->pixels, .width = surface->w, .height = surface->h, .stride = surface->pitch};
}

void Window::present(const std::vector<PixelRect>& parts) {
    if (parts.empty()) return;
    std::vector<SDL_Rect> rects;
    for (const PixelRect& part : parts) {
        // The blit writes the rectangle back clipped, so the update below gets the clipped one.
        // The reference holds only until the next `emplace_back`.
        SDL_Rect& rect = rects.emplace_back(SDL_Rect{part.x, part.y, part.width, part.height});
        if (standIn_) SDL_BlitSurface(standIn_.get(), &rect, SDL_GetWindowSurface(window_.get()), &rect);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

}  // namespace desktop
