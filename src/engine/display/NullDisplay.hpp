#pragma once

#include "engine/display/Display.hpp"

namespace engine {

/// Draws nothing; a screenshot is drawn on a temporary offscreen surface of the display's size.
class NullDisplay : public Display {
public:
    NullDisplay(int width, int height);
    DisplayOptions::Kind kind() const override { return DisplayOptions::Kind::None; }
    void render(Engine&) override {}
    std::optional<std::string> screenshotPng(Engine& engine, std::string& error) override;
};

} // namespace engine
