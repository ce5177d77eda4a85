/*
 * Picks the display to run with, stepping down from a window to an offscreen surface and then to
 * one that draws nothing.
 */
#include "engine/display/Display.hpp"

#include "engine/display/NullDisplay.hpp"
#include "engine/display/SdlDisplay.hpp"
#include "engine/render/Screen.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

Display::Display(int width, int height) : width_(width), height_(height) {}

void Display::setSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Display::attach(Engine& engine) {
    engine.setRenderer(this);
}

std::unique_ptr<Display> Display::create(const DisplayOptions& options) {
    // Zero or negative sizes take the defaults. This is settled before the first attempt, so a
    // fallback gets the same size as the display it replaces.
    int w = options.width > 0 ? options.width : Screen::kDefaultWidth;
    int h = options.height > 0 ? options.height : Screen::kDefaultHeight;
    std::string error;
    if (options.kind == DisplayOptions::Kind::Window) {
        DisplayOptions o = options;
        o.width = w;
        o.height = h;
        if (auto d = SdlDisplay::openWindow(o, error)) return d;
        // With a screen named, SDL's reason helps; without one the caller says "no display" plainly.
        if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
            std::fprintf(stderr, "rampflight: cannot open a window (%s); running headless\n", error.c_str());
    }
    // Reached by a request for an offscreen display and also by a window that failed to open; a
    // request for None skips straight to the end.
    if (options.kind != DisplayOptions::Kind::None) {
        if (auto d = SdlDisplay::openOffscreen(w, h, error)) return d;
        std::fprintf(stderr, "rampflight: no offscreen surface (%s); drawing nothing\n", error.c_str());
    }
    return std::make_unique<NullDisplay>(w, h);
}

} // namespace engine
