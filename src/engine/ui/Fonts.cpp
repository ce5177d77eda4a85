#include "engine/ui/Fonts.hpp"

#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <map>
#include <tuple>
#include <utility>

namespace engine {

namespace {

/// The open fonts; closed, and SDL_ttf shut down, when the process ends.
struct FontCache {
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts;
    ~FontCache() {
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
        if (TTF_WasInit()) TTF_Quit();
    }
};

std::map<std::tuple<bool, int, int>, TTF_Font*>& openFonts() {
    static FontCache cache;
    return cache.fonts;
}

bool ready() {
    static bool warned = false;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        if (!warned) std::fprintf(stderr, "rampflight: text disabled, SDL_ttf: %s\n", TTF_GetError());
        warned = true;
        return false;
    }
    return true;
}

} // namespace

std::string Fonts::fontconfigPath(bool bold) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string path;
    FcPattern* pattern =
        FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
    if (pattern) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error) ? path : std::string();
}

std::string Fonts::fontPath(bool bold) {
    const char* file = bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf";
    const char* env = std::getenv("RAMPFLIGHT_FONT_DIR");
    if (env && *env) return std::string(env) + file;
    // Asked once per style: loading fontconfig's configuration takes a while.
    static const std::string regular = fontconfigPath(false);
    static const std::string boldFace = fontconfigPath(true);
    const std::string& found = bold ? boldFace : regular;
    return found.empty() ? std::string("/usr/share/fonts/truetype/dejavu") + file : found;
}

TTF_Font* Fonts::get(bool bold, int pixelSize, int outline) {
    if (pixelSize < 1 || outline < 0 || !ready()) return nullptr;
    auto& fonts = openFonts();
    auto key = std::make_tuple(bold, pixelSize, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath(bold).c_str(), pixelSize);
    // Set once for good: changing a font's outline empties its glyph cache.
    if (f && outline > 0) TTF_SetFontOutline(f, outline);
    if (!f) {
        static bool warned = false;
        if (!warned) std::fprintf(stderr, "rampflight: font missing, %s\n", TTF_GetError());
        warned = true;
    }
    fonts[key] = f;
    return f;
}

} // namespace engine
