/*
 * Draws the engine's world and canvases through an SDL renderer, on either a window or a surface
 * in memory. The two open functions build the display step by step and meet in finish, which
 * checks the renderer, creates the texture store and takes the real output size. Each frame,
 * render draws, presents if there is a window, then lets the texture store end its frame.
 * Screenshots draw afresh and read the pixels back without presenting.
 */
#include "engine/render/SdlDisplay.hpp"

#include "engine/render/CanvasDrawer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SdlInput.hpp"
#include "engine/render/WorldDrawer.hpp"

#include <SDL_image.h>
#include <cstdio>

namespace engine {

SdlDisplay::SdlDisplay(DisplayOptions::Kind kind, int width, int height)
    : Display(width, height), kind_(kind) {}

SdlDisplay::~SdlDisplay() {
    // The order matters: textures belong to the renderer, and the renderer draws on the surface or
    // window, so each goes before what it depends on. The checks let a display that was only half
    // opened be destroyed too.
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlDisplay> SdlDisplay::openWindow(const DisplayOptions& options, std::string& error) {
    std::unique_ptr<SdlDisplay> d(
        new SdlDisplay(DisplayOptions::Kind::Window, options.width, options.height));
    // Left to itself SDL ends with drivers that show nothing (and print driver noise); try real screens only.
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // With only DISPLAY set the list becomes "x11,kmsdrm", tried from left to right. A driver
        // named in SDL_VIDEODRIVER is left to decide instead.
        std::string drivers;
        if (SDL_getenv("DISPLAY")) drivers += "x11,";
        if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
        drivers += "kmsdrm";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Set only after success, so the destructor's quit matches a real init on the early returns
    // below.
    d->videoInit_ = true;
    // Without a screen SDL falls back to drivers that show nothing; a window there helps nobody.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy") {
        error = "the only video driver is '" + name + "'";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#ifdef __EMSCRIPTEN__
    // A page's style sizes the canvas; drawn in the screen's own pixels it stays sharp on a phone.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    d->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!d->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing when no accelerated renderer with vsync can be made; finish
    // reports it if this fails as well.
    if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    return finish(std::move(d), error);
}

std::unique_ptr<SdlDisplay> SdlDisplay::openOffscreen(int width, int height, std::string& error) {
    std::unique_ptr<SdlDisplay> d(new SdlDisplay(DisplayOptions::Kind::Offscreen, width, height));
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!d->surface_) {
        error = SDL_GetError();
        return nullptr;
    }
    // Draws straight into surface_, so no video subsystem or window is needed.
    d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    return finish(std::move(d), error);
}

std::unique_ptr<SdlDisplay> SdlDisplay::finish(std::unique_ptr<SdlDisplay> d, std::string& error) {
    if (!d->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    // A window is the process's one renderer, so it may keep upload-only art on the GPU alone.
    d->textures_ = std::make_unique<GpuTextures>(d->renderer_, d->kind_ == DisplayOptions::Kind::Window);
    d->refreshSize();
    return d;
}

std::string SdlDisplay::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    if (info.flags & SDL_RENDERER_SOFTWARE) return "software";
    return info.name ? info.name : "accelerated";
}

void SdlDisplay::refreshSize() {
    // Starts from the current size, which stands if the query fails. The renderer's output is
    // asked rather than the window, as the two differ on high-density screens.
    int w = width(), h = height();
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    setSize(w, h);
    Screen::setSize(w, h);
}

void SdlDisplay::attach(Engine& engine) {
    Display::attach(engine);
    refreshSize();
    // Only a window brings SDL input; an offscreen display leaves the engine's input source as it
    // is.
    if (kind_ == DisplayOptions::Kind::Window)
        engine.input().setSource(std::make_unique<SdlInput>(engine, this));
}

void SdlDisplay::draw(Engine& engine) {
    refreshSize();
    // World first, so canvases lie on top of it.
    WorldDrawer(renderer_, *textures_).draw(engine);
    CanvasDrawer(renderer_, *textures_).draw(engine);
}

void SdlDisplay::render(Engine& engine) {
    // An offscreen run skips drawing unless asked, but still keeps Screen current; saveScreenshot
    // draws for itself.
    if (kind_ == DisplayOptions::Kind::Offscreen && !drawEveryFrame) {
        refreshSize();
        return;
    }
    draw(engine);
    if (window_) SDL_RenderPresent(renderer_);
    // Comes after drawing, since it closes the frame in which textures count as used.
    textures_->endFrame();
}

// The caller owns the returned surface and must free it; null means SDL_GetError tells why.
SDL_Surface* SdlDisplay::readPixels() {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool SdlDisplay::saveScreenshot(Engine& engine, const std::string& path) {
    // Read back before any present: after it the back buffer's content is undefined.
    draw(engine);
    SDL_Surface* shot = readPixels();
    if (!shot) {
        std::fprintf(stderr, "rampflight: screenshot failed: %s\n", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "rampflight: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

bool SdlDisplay::fullscreen() const {
    // The desktop flag includes the plain fullscreen bit, so the whole mask is compared; testing
    // for any bit would also accept ordinary fullscreen.
    return window_ &&
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlDisplay::setFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Switching changes the output size, so Screen is updated now rather than at the next frame.
    refreshSize();
}

} // namespace engine
