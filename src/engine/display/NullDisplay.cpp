#include "engine/display/NullDisplay.hpp"

#include "engine/display/SdlDisplay.hpp"
#include "engine/render/Screen.hpp"

#include <cstdio>

namespace engine {

NullDisplay::NullDisplay(int width, int height) : Display(width, height) {
    Screen::setSize(width, height);
}

bool NullDisplay::saveScreenshot(Engine& engine, const std::string& path) {
    std::string error;
    auto offscreen = SdlDisplay::openOffscreen(width(), height(), error);
    if (!offscreen) {
        std::fprintf(stderr, "rampflight: no surface for a screenshot: %s\n", error.c_str());
        return false;
    }
    return offscreen->saveScreenshot(engine, path);
}

} // namespace engine
