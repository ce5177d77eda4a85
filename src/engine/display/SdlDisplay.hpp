#pragma once

#include "engine/display/Display.hpp"
#include "engine/render/FarLayers.hpp"
#include "engine/render/GpuTextures.hpp"
#include "engine/render/KeptCopies.hpp"

#include <SDL.h>
#include <memory>
#include <string>

namespace engine {

/// A display drawn by an SDL renderer: a window (accelerated renderer, software when that fails) or a
/// software surface in memory. The offscreen kind draws only for screenshots unless `drawEveryFrame` is set,
/// so plain headless runs cost nothing.
class SdlDisplay : public Display {
public:
    /// Null, with the reason in `error`, when no window can be opened.
    static std::unique_ptr<SdlDisplay> openWindow(const DisplayOptions& options, std::string& error);
    static std::unique_ptr<SdlDisplay> openOffscreen(int width, int height, std::string& error);
    /// Call at start, before any thread, in a process that will open a window: settles the environment the
    /// GL driver reads.
    static void beforeThreads();
    ~SdlDisplay() override;

    DisplayOptions::Kind kind() const override { return kind_; }
    void attach(Engine& engine) override;
    void render(Engine& engine) override;
    std::optional<std::string> screenshotPng(Engine& engine, std::string& error) override;
    bool fullscreen() const override;
    void setFullscreen(bool on) override;

    /// Draws the engine's state without presenting it.
    void draw(Engine& engine);
    /// The pixels last drawn, RGBA32; null on failure. The caller frees it.
    SDL_Surface* readPixels();
    bool drawEveryFrame = false;
    /// "accelerated", "software" or the driver's name.
    std::string rendererName() const;

private:
    SdlDisplay(DisplayOptions::Kind kind, int width, int height);
    /// The common end of opening: null, with SDL's reason, when the renderer is missing.
    static std::unique_ptr<SdlDisplay> finish(std::unique_ptr<SdlDisplay> d, std::string& error);
    void refreshSize();

    DisplayOptions::Kind kind_;
    bool videoInit_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<GpuTextures> textures_;
    /// Only for a window whose renderer fills on the CPU.
    std::unique_ptr<FarLayers> far_;
    /// Only for SDL's software renderer.
    std::unique_ptr<KeptCopies> kept_;
};

} // namespace engine
