#include "desktop/Drivers.h"

#include <SDL.h>

#include <cstdlib>

namespace desktop {

void chooseDrivers() {
    // The libraries take only a full path for the folder.
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR"); folder && *folder == '/') return;
    // Wayland finds a display named by its full path without the folder.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!wayland || *wayland != '/') SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    // PulseAudio would make a folder of its own for the runtime folder, and a link to it among the user's
    // settings, and leave both behind.
    if (!std::getenv("PULSE_SERVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,alsa,sndio,dsp");
}

}  // namespace desktop
