/*
 * Stands in for SDL at link time: the extern "C" functions carry SDL's own names, and two macros
 * generate nearly all of them. A forwarder's first call goes through `resolved` to
 * `SdlLibrary::function`, which has `get` open the library if no earlier call did, then finds the
 * real function by name. The forwarder keeps that answer, null included, in its own static, so a
 * failed lookup is not retried. An SDL function newly used by the game needs a forwarder here
 * under its real name: SDL_BlitSurface, for one, is a macro for SDL_UpperBlit.
 */
#include "engine/core/SdlLibrary.hpp"

#include "engine/core/SharedLibrary.hpp"

#include <SDL.h>
#include <cstdio>
#include <dlfcn.h>

namespace engine {

namespace {

// The runtime name, major version included; a bare libSDL2.so usually comes only with the
// development package. It has no slash, so `dlopen` searches the loader's usual directories for
// it.
constexpr const char* kSoname = "libSDL2-2.0.so.0";

// `Fn` is deduced from the forwarder's own address, so the pointer that comes back has exactly the
// forwarder's signature. That signature must match SDL.h: with C linkage, a different parameter
// list or return type under the same name does not compile. The casts through `void*` are there
// because `dlsym` deals in object pointers; POSIX systems allow the round trip.
template <class Fn> Fn resolved(const char* name, Fn self) {
    return reinterpret_cast<Fn>(SdlLibrary::function(name, reinterpret_cast<void*>(self)));
}

} // namespace

const SdlLibrary* SdlLibrary::get() {
    // The second argument opens the line printed on failure: "rampflight: window, sound and
    // pictures off, libSDL2-2.0.so.0 unavailable (...)", with the loader's reason in the brackets.
    // `once` keeps a null result too, so later calls neither try again nor print again.
    return SharedLibrary::once<SdlLibrary>(kSoname, "window, sound and pictures off");
}

// Called by `once` right after it has tried to open the library. It binds no functions here, only
// reports whether the library opened: each function is looked up when first called, so one that an
// older SDL lacks disables that call alone and not the whole library.
bool SdlLibrary::bind(SharedLibrary& l) {
    // A plain pointer is enough, as `once` holds the library in a function-local static.
    // `function` needs it for every later lookup.
    library = &l;
    return l.loaded();
}

// Without the library, SDL_PollEvent shows the whole path: this returns null, the forwarder stores
// it, and each poll returns 0, which its caller reads as an empty event queue.
void* SdlLibrary::function(const char* name, void* self) {
    const SdlLibrary* sdl = get();
    // Comes before the search below, so a preloaded wrapper is not used either when SDL itself
    // cannot be opened. `get` has already printed the reason.
    if (!sdl) return nullptr;
    // A preloaded wrapper (scripts/draw-census.c) stands in front, as it would before a linked SDL.
    void* fn = dlsym(RTLD_DEFAULT, name);
    // The global search may also find the game's own forwarder, if the executable exports it.
    // Taking that as the real function would make the forwarder call itself without end, so an
    // answer equal to `self` counts as not found and the search goes on in the library.
    if (fn && fn != self) return fn;
    // Looks the name up through the library's own handle, which works although RTLD_LOCAL hides
    // its symbols from the global search. `bind` overwrites `fn` either way, so a missing function
    // leaves null here, not the `self` that may have been found above, and the forwarder falls
    // back to its failure value.
    if (!sdl->library->bind(fn, name)) std::fprintf(stderr, "rampflight: %s has no %s\n", kSoname, name);
    return fn;
}

} // namespace engine

// Each forwarder looks its function up once; without the library it returns what SDL returns on failure.
#define RAMPFLIGHT_SDL(R, name, params, args, failed)                                                        \
    R name params {                                                                                          \
        static const auto real = engine::resolved(#name, &name);                                             \
        return real ? real args : failed;                                                                    \
    }
// A void function has no failure value, so without the real one the call is skipped and the caller
// gets no sign of it. Output parameters stay untouched: SDL_GetWindowSize leaves `*w` and `*h` as
// they were, so callers should set them beforehand.
#define RAMPFLIGHT_SDL_VOID(name, params, args)                                                              \
    void name params {                                                                                       \
        static const auto real = engine::resolved(#name, &name);                                             \
        if (real) real args;                                                                                 \
    }

extern "C" {

// Written out by hand, with a text as its fallback, so that callers can print the result with `%s`
// even when there is no library to ask. The library's name is spelled out again in that text:
// change it together with `kSoname`.
const char* SDL_GetError(void) {
    static const auto real = engine::resolved("SDL_GetError", &SDL_GetError);
    return real ? real() : "SDL2 (libSDL2-2.0.so.0) unavailable";
}

// Start-up, hints and the environment.
RAMPFLIGHT_SDL(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
RAMPFLIGHT_SDL_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
RAMPFLIGHT_SDL(Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
RAMPFLIGHT_SDL(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
RAMPFLIGHT_SDL(char*, SDL_getenv, (const char* name), (name), nullptr)
RAMPFLIGHT_SDL(const char*, SDL_GetCurrentVideoDriver, (void), (), nullptr)

// Sound.
RAMPFLIGHT_SDL(int, SDL_AudioInit, (const char* driver), (driver), -1)
RAMPFLIGHT_SDL_VOID(SDL_AudioQuit, (void), ())
RAMPFLIGHT_SDL(const char*, SDL_GetCurrentAudioDriver, (void), (), nullptr)
RAMPFLIGHT_SDL(SDL_AudioDeviceID, SDL_OpenAudioDevice,
               (const char* device, int capture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                int changes),
               (device, capture, desired, obtained, changes), 0)
RAMPFLIGHT_SDL_VOID(SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause), (dev, pause))
RAMPFLIGHT_SDL_VOID(SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))

// Windows, displays and input.
RAMPFLIGHT_SDL(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
               (title, x, y, w, h, flags), nullptr)
RAMPFLIGHT_SDL_VOID(SDL_DestroyWindow, (SDL_Window * window), (window))
RAMPFLIGHT_SDL(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window), 0)
RAMPFLIGHT_SDL(SDL_Window*, SDL_GetWindowFromID, (Uint32 id), (id), nullptr)
RAMPFLIGHT_SDL_VOID(SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
RAMPFLIGHT_SDL(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags), -1)
RAMPFLIGHT_SDL(int, SDL_GetDesktopDisplayMode, (int display, SDL_DisplayMode* mode), (display, mode), -1)
RAMPFLIGHT_SDL(int, SDL_GetDisplayDPI, (int display, float* ddpi, float* hdpi, float* vdpi),
               (display, ddpi, hdpi, vdpi), -1)
RAMPFLIGHT_SDL(int, SDL_PollEvent, (SDL_Event * event), (event), 0)
RAMPFLIGHT_SDL(int, SDL_GetNumTouchDevices, (void), (), 0)
RAMPFLIGHT_SDL(SDL_GameController*, SDL_GameControllerOpen, (int index), (index), nullptr)
RAMPFLIGHT_SDL_VOID(SDL_GameControllerClose, (SDL_GameController * pad), (pad))
RAMPFLIGHT_SDL(SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController * pad), (pad), nullptr)
RAMPFLIGHT_SDL(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * stick), (stick), -1)
RAMPFLIGHT_SDL(SDL_GLContext, SDL_GL_GetCurrentContext, (void), (), nullptr)
RAMPFLIGHT_SDL(void*, SDL_GL_GetProcAddress, (const char* proc), (proc), nullptr)

// Renderers and textures.
RAMPFLIGHT_SDL(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
               (window, index, flags), nullptr)
RAMPFLIGHT_SDL(SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface), nullptr)
RAMPFLIGHT_SDL_VOID(SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
RAMPFLIGHT_SDL(int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo* info), (renderer, info),
               -1)
RAMPFLIGHT_SDL(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h),
               -1)
RAMPFLIGHT_SDL(SDL_Texture*, SDL_CreateTexture,
               (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
               (renderer, format, access, w, h), nullptr)
RAMPFLIGHT_SDL_VOID(SDL_DestroyTexture, (SDL_Texture * texture), (texture))
RAMPFLIGHT_SDL(int, SDL_QueryTexture, (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
               (texture, format, access, w, h), -1)
RAMPFLIGHT_SDL(int, SDL_UpdateTexture,
               (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
               (texture, rect, pixels, pitch), -1)
RAMPFLIGHT_SDL(int, SDL_GetTextureAlphaMod, (SDL_Texture * texture, Uint8* alpha), (texture, alpha), -1)
RAMPFLIGHT_SDL(int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha), -1)
RAMPFLIGHT_SDL(int, SDL_GetTextureColorMod, (SDL_Texture * texture, Uint8* r, Uint8* g, Uint8* b),
               (texture, r, g, b), -1)
RAMPFLIGHT_SDL(int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b),
               (texture, r, g, b), -1)
RAMPFLIGHT_SDL(int, SDL_GetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode* mode), (texture, mode),
               -1)
RAMPFLIGHT_SDL(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), (texture, mode), -1)
RAMPFLIGHT_SDL(int, SDL_GetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode* mode), (texture, mode),
               -1)
RAMPFLIGHT_SDL(int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode mode), (texture, mode), -1)
RAMPFLIGHT_SDL(SDL_Texture*, SDL_GetRenderTarget, (SDL_Renderer * renderer), (renderer), nullptr)
RAMPFLIGHT_SDL(int, SDL_SetRenderTarget, (SDL_Renderer * renderer, SDL_Texture* texture), (renderer, texture),
               -1)
RAMPFLIGHT_SDL(int, SDL_GetRenderDrawColor, (SDL_Renderer * renderer, Uint8* r, Uint8* g, Uint8* b, Uint8* a),
               (renderer, r, g, b, a), -1)
RAMPFLIGHT_SDL(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
               (renderer, r, g, b, a), -1)
RAMPFLIGHT_SDL(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),
               (renderer, mode), -1)
RAMPFLIGHT_SDL(int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect),
               -1)
RAMPFLIGHT_SDL(SDL_bool, SDL_RenderIsClipEnabled, (SDL_Renderer * renderer), (renderer), SDL_FALSE)
RAMPFLIGHT_SDL(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
RAMPFLIGHT_SDL(int, SDL_RenderCopy,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to),
               (renderer, texture, from, to), -1)
RAMPFLIGHT_SDL(int, SDL_RenderCopyF,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect* to),
               (renderer, texture, from, to), -1)
RAMPFLIGHT_SDL(int, SDL_RenderCopyExF,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_FRect* to,
                const double angle, const SDL_FPoint* centre, const SDL_RendererFlip flip),
               (renderer, texture, from, to, angle, centre, flip), -1)
RAMPFLIGHT_SDL(int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect), (renderer, rect),
               -1)
RAMPFLIGHT_SDL(int, SDL_RenderGeometry,
               (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount),
               (renderer, texture, vertices, vertexCount, indices, indexCount), -1)
RAMPFLIGHT_SDL(int, SDL_RenderReadPixels,
               (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
               (renderer, rect, format, pixels, pitch), -1)
RAMPFLIGHT_SDL_VOID(SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))

// Surfaces and memory streams.
RAMPFLIGHT_SDL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
               (Uint32 flags, int w, int h, int depth, Uint32 format), (flags, w, h, depth, format), nullptr)
RAMPFLIGHT_SDL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
               (void* pixels, int w, int h, int depth, int pitch, Uint32 format),
               (pixels, w, h, depth, pitch, format), nullptr)
RAMPFLIGHT_SDL(SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface * surface, Uint32 format, Uint32 flags),
               (surface, format, flags), nullptr)
RAMPFLIGHT_SDL_VOID(SDL_FreeSurface, (SDL_Surface * surface), (surface))
RAMPFLIGHT_SDL(int, SDL_LockSurface, (SDL_Surface * surface), (surface), -1)
RAMPFLIGHT_SDL_VOID(SDL_UnlockSurface, (SDL_Surface * surface), (surface))
RAMPFLIGHT_SDL(int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode mode), (surface, mode), -1)
RAMPFLIGHT_SDL(int, SDL_UpperBlit,
               (SDL_Surface * from, const SDL_Rect* fromRect, SDL_Surface* to, SDL_Rect* toRect),
               (from, fromRect, to, toRect), -1)
RAMPFLIGHT_SDL(SDL_RWops*, SDL_AllocRW, (void), (), nullptr)
RAMPFLIGHT_SDL_VOID(SDL_FreeRW, (SDL_RWops * stream), (stream))
RAMPFLIGHT_SDL(SDL_RWops*, SDL_RWFromConstMem, (const void* bytes, int size), (bytes, size), nullptr)

} // extern "C"
