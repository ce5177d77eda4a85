#pragma once

namespace engine {

/// Size of the drawing area in pixels: the window, the offscreen surface, or 1280x720 with no display.
/// The display keeps it current; cameras, canvases and the event system read it.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
};

} // namespace engine
