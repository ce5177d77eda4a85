#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <string>
#include <vector>

namespace testsupport {

/// The bytes of a `w`×`h` picture, opaque red with a blue top-left pixel, as PNG or JPEG.
inline std::string encodedPicture(int w, int h, bool jpeg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    std::vector<char> buffer(static_cast<std::size_t>(w) * h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (jpeg)
        IMG_SaveJPG_RW(s, rw, 0, 95);
    else
        IMG_SavePNG_RW(s, rw, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::string(buffer.data(), size);
}

} // namespace testsupport
