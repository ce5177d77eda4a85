#pragma once

#include "engine/core/Engine.hpp"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct DisplayOptions {
    enum class Kind {
        Window,    ///< a resizable window; falls back to Offscreen when no display is available
        Offscreen, ///< a software surface in memory, no display needed
        None       ///< draws nothing (tests, plain headless runs)
    };
    Kind kind = Kind::Window;
    int width = 1280;
    int height = 720;
    std::string title = "Rampflight";
    bool fullscreen = false;
    /// Sprites at or below this sorting order are the far layers, which a window whose renderer fills on
    /// the CPU draws at half size; none: everything at full size.
    std::optional<int> farOrder{};
};

/// Where frames go. Owns the SDL video state for its lifetime; `attach` makes it the engine's renderer and
/// (for a window) its input source.
class Display : public FrameRenderer {
public:
    /// Opens the display asked for. A window that cannot open (no display, or only SDL's invisible "dummy" or
    /// "offscreen" video drivers) says so on stderr and gives an offscreen display instead; an offscreen one
    /// that cannot be made gives None. Never fails.
    static std::unique_ptr<Display> create(const DisplayOptions& options);

    virtual DisplayOptions::Kind kind() const = 0;
    int width() const { return width_; }
    int height() const { return height_; }

    /// Becomes the engine's renderer; a window also becomes its input source (SDL events).
    virtual void attach(Engine& engine);

    /// Draws the engine's current state and encodes it as a PNG file's bytes, for the caller to write with
    /// the storage rules. None, with the reason in `error`, when nothing can be drawn or encoded.
    virtual std::optional<std::string> screenshotPng(Engine& engine, std::string& error) = 0;

    /// Whether the window fills the screen; displays without a window never do.
    virtual bool fullscreen() const { return false; }
    virtual void setFullscreen(bool /*on*/) {}
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

protected:
    Display(int width, int height);
    void setSize(int width, int height);

private:
    int width_;
    int height_;
};

} // namespace engine
