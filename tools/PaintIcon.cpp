// Paints the desktop icon at the usual sizes with the game's own art, at build time:
//   rampflight-icon OUTDIR NAME   writes OUTDIR/<N>x<N>/apps/NAME.png for each size.
#include "engine/render/ImageLibrary.hpp"
#include "engine/render/Texture.hpp"
#include "scenes/art/AppIcon.hpp"

#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

bool savePng(const engine::Texture& icon, const std::filesystem::path& path) {
    // SDL only reads the pixels here, whatever the pointer's constness says.
    auto* pixels = const_cast<std::uint8_t*>(icon.pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width(), icon.height(), 32,
                                                              icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const engine::ImageLibrary* img = engine::ImageLibrary::get();
    const bool ok = img && img->savePng(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: rampflight-icon OUTDIR NAME\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (int size : kSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path dir = out / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        const std::filesystem::path file = dir / (std::string(argv[2]) + ".png");
        if (error || !savePng(*scenes::paintAppIcon(size), file)) {
            std::fprintf(stderr, "rampflight-icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
