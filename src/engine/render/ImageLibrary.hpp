#pragma once

#include <SDL.h>

namespace engine {

class SharedLibrary;

/// SDL2_image, loaded the first time a picture is decoded or a PNG written, so processes that do neither
/// never load it and its PNG, JPEG, TIFF and WebP libraries.
struct ImageLibrary {
    /// Null when it cannot be loaded (no screenshots or banners then), said once on stderr.
    static const ImageLibrary* get();
    bool bind(SharedLibrary& library);

    SDL_Surface* (*loadRw)(SDL_RWops* source, int freeSource) = nullptr;
    int (*savePngRw)(SDL_Surface* surface, SDL_RWops* target, int freeTarget) = nullptr;
};

} // namespace engine
