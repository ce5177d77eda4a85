#include "engine/display/SdlDisplay.hpp"

#include "engine/core/QuietStderr.hpp"
#include "engine/display/SdlInput.hpp"
#include "engine/render/PngEncoder.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/WorldDrawer.hpp"
#include "engine/ui/CanvasDrawer.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

Uint32 rendererFlags(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.flags : 0;
}

/// True when the renderer fills pixels on the CPU: SDL's software renderer, or GL on Mesa's software
/// rasterizers (llvmpipe, softpipe), as under a virtual X server or on a machine without a GPU driver.
bool fillsOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const char* n = reinterpret_cast<const char*>(name);
    return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "Software Rasterizer");
}

/// True when the machine shows no GPU device (no DRM node, no NVIDIA one), as in a container or a virtual
/// machine without a GPU: GL there can only fill on the CPU.
bool noGpuDevice() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    std::error_code error;
    return !std::filesystem::exists("/dev/dri", error) && !std::filesystem::exists("/dev/nvidiactl", error);
#endif
}

} // namespace

void SdlDisplay::beforeThreads() {
    // Mesa's llvmpipe starts a rasterizer thread per CPU; past two they cost more CPU than they save at 60
    // frames a second. A value the user set stays.
    setenv("LP_NUM_THREADS", "2", 0);
    // The first SDL call loads SDL (engine/core/SdlLibrary.hpp): made here, before the sound device and the
    // window silence stderr, so that a missing SDL is said.
    SDL_WasInit(0);
}

SdlDisplay::SdlDisplay(DisplayOptions::Kind kind, int width, int height)
    : Display(width, height), kind_(kind) {}

SdlDisplay::~SdlDisplay() {
    kept_.reset();
    far_.reset();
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
    const bool screenNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!SDL_getenv("SDL_VIDEODRIVER")) {
        std::string drivers;
        if (SDL_getenv("DISPLAY")) drivers += "x11,";
        if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
        drivers += "kmsdrm";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    bool videoUp = false;
    {
        // With no screen named the console driver's libraries complain in their own words; the caller says
        // it once, plainly.
        std::optional<QuietStderr> quiet;
        if (!screenNamed) quiet.emplace();
        videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!videoUp) {
        error = SDL_GetError();
        return nullptr;
    }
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
    // GL on a software rasterizer costs about twice the CPU of SDL's own software renderer drawing the same
    // frame into the window's plain framebuffer: take that one, unless a renderer was asked for by name.
    // Without a GPU, GL could only be such a rasterizer: loading it to find out would cost about 50 ms of
    // start.
    const bool named = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
    bool plainFramebuffer = !named && noGpuDevice();
    if (!plainFramebuffer) {
        d->renderer_ =
            SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (d->renderer_ && !named && fillsOnCpu(d->renderer_) &&
            !(rendererFlags(d->renderer_) & SDL_RENDERER_SOFTWARE)) {
            SDL_DestroyRenderer(d->renderer_);
            d->renderer_ = nullptr;
            plainFramebuffer = true;
        }
    }
    if (plainFramebuffer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    if (d->renderer_ && options.farOrder && fillsOnCpu(d->renderer_))
        d->far_ = std::make_unique<FarLayers>(*options.farOrder);
    return finish(std::move(d), error);
}

std::unique_ptr<SdlDisplay> SdlDisplay::openOffscreen(int width, int height, std::string& error) {
    std::unique_ptr<SdlDisplay> d(new SdlDisplay(DisplayOptions::Kind::Offscreen, width, height));
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!d->surface_) {
        error = SDL_GetError();
        return nullptr;
    }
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
    // A GPU scales and turns copies for free; SDL's software renderer makes each one anew at every draw.
    if (rendererFlags(d->renderer_) & SDL_RENDERER_SOFTWARE)
        d->kept_ = std::make_unique<KeptCopies>(d->renderer_);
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
    int w = width(), h = height();
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    setSize(w, h);
    Screen::setSize(w, h);
}

void SdlDisplay::attach(Engine& engine) {
    Display::attach(engine);
    refreshSize();
    if (kind_ == DisplayOptions::Kind::Window)
        engine.input().setSource(std::make_unique<SdlInput>(engine, this));
}

void SdlDisplay::draw(Engine& engine) {
    refreshSize();
    WorldDrawer(renderer_, *textures_, far_.get(), kept_.get()).draw(engine);
    CanvasDrawer(renderer_, *textures_, kept_.get()).draw(engine);
}

void SdlDisplay::render(Engine& engine) {
    if (kind_ == DisplayOptions::Kind::Offscreen && !drawEveryFrame) {
        refreshSize();
        return;
    }
    draw(engine);
    if (window_) SDL_RenderPresent(renderer_);
    textures_->endFrame();
    if (kept_) kept_->endFrame();
}

SDL_Surface* SdlDisplay::readPixels() {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

std::optional<std::string> SdlDisplay::screenshotPng(Engine& engine, std::string& error) {
    // Read back before any present: after it the back buffer's content is undefined.
    draw(engine);
    SDL_Surface* shot = readPixels();
    if (!shot) {
        error = std::string("screenshot failed: ") + SDL_GetError();
        return std::nullopt;
    }
    std::optional<std::string> png = encodePng(*shot, error);
    SDL_FreeSurface(shot);
    return png;
}

bool SdlDisplay::fullscreen() const {
    return window_ &&
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlDisplay::setFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    refreshSize();
}

} // namespace engine
