/*
 * Provides the display that draws nothing per frame, borrowing a short-lived offscreen display
 * when a screenshot is wanted.
 */
#include "engine/display/NullDisplay.hpp"

#include "engine/display/SdlDisplay.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

NullDisplay::NullDisplay(int width, int height) : Display(width, height) {
    // Set here because render does nothing and so would not publish a size later.
    Screen::setSize(width, height);
}

std::optional<std::string> NullDisplay::screenshotPng(Engine& engine, std::string& error) {
    auto offscreen = SdlDisplay::openOffscreen(width(), height(), error);
    if (!offscreen) {
        error = "no surface for a screenshot: " + error;
        return std::nullopt;
    }
    return offscreen->screenshotPng(engine, error);
}

} // namespace engine
