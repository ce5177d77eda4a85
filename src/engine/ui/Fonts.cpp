#include "engine/ui/Fonts.hpp"

#include "engine/ui/TtfLibrary.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

namespace engine {

namespace {

/// The open fonts; closed, and SDL_ttf shut down, when the process ends.
struct FontCache {
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts;
    ~FontCache() {
        const TtfLibrary* ttf = TtfLibrary::get();
        if (!ttf) return;
        for (auto& [key, font] : fonts) {
            if (font) ttf->closeFont(font);
        }
    }
};

std::map<std::tuple<bool, int, int>, TTF_Font*>& openFonts() {
    static FontCache cache;
    return cache.fonts;
}

/// SDL_ttf loaded and started; null when text is off.
const TtfLibrary* ready() {
    static bool warned = false;
    const TtfLibrary* ttf = TtfLibrary::get();
    if (!ttf) return nullptr;
    if (ttf->wasInit() == 0 && ttf->init() != 0) {
        if (!warned) std::fprintf(stderr, "rampflight: text disabled, SDL_ttf: %s\n", SDL_GetError());
        warned = true;
        return nullptr;
    }
    return ttf;
}

} // namespace

std::string Fonts::fontPath(bool bold) {
    const char* file = bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf";
    const char* env = std::getenv("RAMPFLIGHT_FONT_DIR");
    // An empty variable counts as unset. The file is not checked here, so a wrong folder only
    // shows when `get` fails to open it.
    if (env && *env) return std::string(env) + file;
    // Asked once per style: loading fontconfig's configuration takes a while.
    static const std::string regular = fontconfigPath(false);
    static const std::string boldFace = fontconfigPath(true);
    const std::string& found = bold ? boldFace : regular;
    return found.empty() ? std::string("/usr/share/fonts/truetype/dejavu") + file : found;
}

TTF_Font* Fonts::get(bool bold, int pixelSize, int outline) {
    const TtfLibrary* ttf = pixelSize < 1 || outline < 0 ? nullptr : ready();
    if (!ttf) return nullptr;
    auto& fonts = openFonts();
    auto key = std::make_tuple(bold, pixelSize, outline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = ttf->openFont(fontPath(bold).c_str(), pixelSize);
    // Set once for good: changing a font's outline empties its glyph cache.
    if (f && outline > 0) ttf->setFontOutline(f, outline);
    if (!f) {
        static bool warned = false;
        if (!warned) std::fprintf(stderr, "rampflight: font missing, %s\n", SDL_GetError());
        warned = true;
    }
    fonts[key] = f;
    return f;
}

} // namespace engine
