#pragma once

#include <SDL.h>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SharedLibrary;

/// SDL2_ttf, loaded the first time text is laid out, so processes that show no text (headless jumps, the
/// balancing children, `--help`) never load it, FreeType and HarfBuzz.
struct TtfLibrary {
    /// Null when it cannot be loaded (text then draws nothing), said once on stderr.
    static const TtfLibrary* get();
    bool bind(SharedLibrary& library);

    int (*init)() = nullptr;
    int (*wasInit)() = nullptr;
    TTF_Font* (*openFont)(const char* file, int pointSize) = nullptr;
    void (*closeFont)(TTF_Font*) = nullptr;
    void (*setFontOutline)(TTF_Font*, int outline) = nullptr;
    void (*setFontWrappedAlign)(TTF_Font*, int align) = nullptr;
    SDL_Surface* (*renderBlended)(TTF_Font*, const char* text, SDL_Color fg) = nullptr;
    SDL_Surface* (*renderBlendedWrapped)(TTF_Font*, const char* text, SDL_Color fg, Uint32 wrap) = nullptr;
    int (*sizeUtf8)(TTF_Font*, const char* text, int* w, int* h) = nullptr;
    int (*fontLineSkip)(const TTF_Font*) = nullptr;
};

} // namespace engine
