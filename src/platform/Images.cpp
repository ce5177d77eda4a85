/*
 * Reads a picture's size straight from its PNG or JPEG header bytes and turns such bytes into an
 * engine texture. Decoding starts from that header size, so the format and the pixel cap are
 * settled before any pixels are unpacked. The decoded surface is then converted to RGBA, compared
 * with the header and copied row by row. A failure comes back as text in the result, with no
 * texture.
 */
#include "platform/Images.hpp"

#include "engine/render/ImageLibrary.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <cstring>

namespace platform {

namespace {

// Going through unsigned char keeps bytes from 0x80 up from turning negative where char is signed.
// The index is not checked here, so callers test the length first.
unsigned byteAt(std::string_view b, std::size_t i) {
    return static_cast<unsigned char>(b[i]);
}
unsigned be16(std::string_view b, std::size_t i) {
    return byteAt(b, i) << 8 | byteAt(b, i + 1);
}
unsigned long be32(std::string_view b, std::size_t i) {
    return static_cast<unsigned long>(be16(b, i)) << 16 | be16(b, i + 2);
}

std::optional<ImageSize> pngSize(std::string_view b) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 24 || b.substr(0, 8) != std::string_view(kSignature, 8) || b.substr(12, 4) != "IHDR")
        return std::nullopt;
    const unsigned long w = be32(b, 16), h = be32(b, 20);
    // Anything above 0x7fffffff would not fit the int fields.
    if (w == 0 || h == 0 || w > 0x7fffffffUL || h > 0x7fffffffUL) return std::nullopt;
    return ImageSize{static_cast<int>(w), static_cast<int>(h)};
}

// Walks the marker segments up to the first start-of-frame, which carries the size.
std::optional<ImageSize> jpegSize(std::string_view b) {
    if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return std::nullopt;
    std::size_t i = 2;
    // Four bytes must remain: the two of the marker and the two of its length.
    while (i + 4 <= b.size()) {
        if (byteAt(b, i) != 0xFF) return std::nullopt;
        const unsigned marker = byteAt(b, i + 1);
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        const unsigned length = be16(b, i + 2);
        if (length < 2) return std::nullopt;
        // C4, C8 and CC lie within the range but do not start a frame, so they are skipped like
        // other segments.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (i + 9 > b.size()) return std::nullopt;
            // One precision byte follows the length, then height comes before width.
            const int h = static_cast<int>(be16(b, i + 5)), w = static_cast<int>(be16(b, i + 7));
            if (w == 0 || h == 0) return std::nullopt;
            return ImageSize{w, h};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

// The surface may pad its rows to `pitch` bytes while `px` is packed at four bytes a pixel, so one
// big copy would skew the picture. `px` must already hold width * height * 4 bytes.
void copyRows(const SDL_Surface& rgba, std::vector<std::uint8_t>& px) {
    const auto* src = static_cast<const std::uint8_t*>(rgba.pixels);
    const std::size_t row = static_cast<std::size_t>(rgba.w) * 4;
    for (int y = 0; y < rgba.h; ++y)
        std::memcpy(px.data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(y) * rgba.pitch, row);
}

} // namespace

std::optional<ImageSize> imageSize(std::string_view bytes) {
    if (auto png = pngSize(bytes)) return png;
    return jpegSize(bytes);
}

WebImage decodeImage(std::string_view bytes, int maxPixels) {
    const std::optional<ImageSize> size = imageSize(bytes);
    if (!size) return {"not a PNG or JPEG picture", nullptr};
    // Multiplied as long long, since a JPEG header may claim 65535x65535, which overflows int.
    if (static_cast<long long>(size->width) * size->height > maxPixels)
        return {"picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                    " pixels is over the cap of " + std::to_string(maxPixels),
                nullptr};
    const engine::ImageLibrary* img = engine::ImageLibrary::get();
    if (!img) return {"pictures off: SDL2_image unavailable", nullptr};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? img->loadRw(rw, 1) : nullptr;
    if (!decoded) return {std::string("damaged picture: ") + SDL_GetError(), nullptr};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return {std::string("cannot convert picture: ") + SDL_GetError(), nullptr};
    WebImage out;
    // The cap was applied to the header's size, so a surface of another size has not passed it.
    if (rgba->w != size->width || rgba->h != size->height) {
        out.error = "picture size differs from its header";
    } else {
        out.texture = engine::Texture::create(rgba->w, rgba->h);
        // A run that draws nothing makes blank textures: the picture is checked, and kept as a size only.
        if (!out.texture->blank()) copyRows(*rgba, out.texture->editPixels());
    }
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace platform
