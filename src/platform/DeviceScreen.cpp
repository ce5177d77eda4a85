#include "platform/DeviceScreen.hpp"

#include <SDL.h>

namespace platform {

DeviceScreen deviceScreen() {
    DeviceScreen screen{1280, 720, 96.0f, DeviceScreen::System::Desktop};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return screen;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        screen.width = mode.w;
        screen.height = mode.h;
    }
    float dpi = 0.0f;
    // No reported density reads as 0, as a device that reports none would.
    screen.dpi = SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0.0f;
    return screen;
}

} // namespace platform
