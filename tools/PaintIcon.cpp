// Paints the desktop icon at the usual sizes with the game's own art, at build time:
//   rampflight-icon OUTDIR NAME   writes OUTDIR/<N>x<N>/apps/NAME.png for each size.
#include "engine/render/PngEncoder.hpp"
#include "engine/render/Texture.hpp"
#include "platform/StorageDesktop.hpp"
#include "scenes/AppIcon.hpp"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Encoding comes first, so a failed encode writes no file.
bool savePng(const engine::Texture& icon, const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> png = engine::encodePng(icon, error);
    return png && platform::writeWholeFile(path.string(), *png, error);
}

} // namespace

// Exits with 2 on a wrong argument count, 1 at the first size that fails, leaving the smaller
// icons already written, and 0 once all are done.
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
        // With an error_code this reports failure instead of throwing, and an existing directory
        // is no error, so the tool can be rerun.
        std::filesystem::create_directories(dir, error);
        const std::filesystem::path file = dir / (std::string(argv[2]) + ".png");
        // Keeps the directory's message for the report, since a directory error skips savePng;
        // otherwise savePng gets the string to fill.
        std::string why = error.message();
        if (error || !savePng(*scenes::paintAppIcon(size), file, why)) {
            std::fprintf(stderr, "rampflight-icon: cannot write %s: %s\n", file.c_str(), why.c_str());
            return 1;
        }
    }
    return 0;
}
