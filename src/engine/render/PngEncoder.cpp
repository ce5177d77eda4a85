/*
 * Encodes pictures as PNG bytes in a string by giving SDL2_image a hand-made output stream whose
 * callbacks append to that string. The texture overload wraps its pixels in a temporary surface
 * and passes it to the surface overload, so both share one encoding path.
 */
#include "engine/render/PngEncoder.hpp"

#include "engine/render/ImageLibrary.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

namespace {

std::size_t appendTo(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    // data1 points at the string in encodePng, which must outlive the stream.
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes.
    return count;
}

Sint64 sizeOf(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}

// Only ever asked where the end is.
Sint64 seekEnd(SDL_RWops* rw, Sint64 offset, int whence) {
    return offset == 0 && whence != RW_SEEK_SET ? sizeOf(rw) : -1;
}

int closeRw(SDL_RWops* rw) {
    // Frees only the stream; the string stays with encodePng.
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

std::optional<std::string> encodePng(SDL_Surface& surface, std::string& error) {
    const ImageLibrary* img = ImageLibrary::get();
    if (!img) {
        error = "pictures off: SDL2_image unavailable";
        return std::nullopt;
    }
    std::string png;
    SDL_RWops* rw = SDL_AllocRW();
    bool ok = rw != nullptr;
    if (ok) {
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &png;
        rw->size = sizeOf;
        rw->seek = seekEnd;
        rw->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        rw->write = appendTo;
        rw->close = closeRw;
        // The final 1 hands over the stream to be closed, so it must not be closed again here,
        // even on failure.
        ok = img->savePngRw(&surface, rw, 1) == 0;
    }
    if (!ok) {
        error = SDL_GetError();
        return std::nullopt;
    }
    return png;
}

std::optional<std::string> encodePng(const Texture& picture, std::string& error) {
    if (picture.blank()) {
        error = "the picture has no pixels";
        return std::nullopt;
    }
    // SDL only reads the pixels here, whatever its signature says.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture.pixels().data()), picture.width(), picture.height(), 32,
        picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::optional<std::string> png = encodePng(*surface, error);
    // The surface only borrowed the texture's pixels, so freeing it leaves them alone.
    SDL_FreeSurface(surface);
    return png;
}

} // namespace engine
