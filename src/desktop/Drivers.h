#pragma once

namespace desktop {

/// Chooses the display and sound drivers that may be tried, before either is opened. Without the user's
/// runtime folder, neither a Wayland compositor nor a sound server can be found where they live, and trying
/// them prints a line of another library's or leaves folders behind; so only the others are tried then. The
/// user's own choice, in `SDL_VIDEODRIVER` or `SDL_AUDIODRIVER`, stands.
void chooseDrivers();

}  // namespace desktop
