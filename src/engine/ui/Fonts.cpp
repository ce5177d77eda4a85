#include "engine/ui/Fonts.hpp"

#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

namespace engine {

namespace {

/// The open fonts; closed, and SDL_ttf shut down, when the process ends.
struct FontCache {
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    ~FontCache() {
        for (auto& [key, font] : fonts) {
            if (font) TTF_CloseFont(font);
        }
        if (TTF_WasInit()) TTF_Quit();
    }
};

std::map<std::pair<bool, int>, TTF_Font*>& openFonts() {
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

TTF_Font* Fonts::get(bool bold, int pixelSize) {
    if (pixelSize < 1 || !ready()) return nullptr;
    auto& fonts = openFonts();
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath(bold).c_str(), pixelSize);
    if (!f) {
        static bool warned = false;
        if (!warned) std::fprintf(stderr, "rampflight: font missing, %s\n", TTF_GetError());
        warned = true;
    }
    fonts[key] = f;
    return f;
}

} // namespace engine
