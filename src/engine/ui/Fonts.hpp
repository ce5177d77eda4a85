#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Opens DejaVu Sans (regular and bold) through SDL_ttf on first use and keeps one font per pixel size until
/// the process ends.
/// The folder is RAMPFLIGHT_FONT_DIR when set, else the Debian fonts-dejavu-core folder.
class Fonts {
public:
    /// Null when SDL_ttf or the font files are unavailable (text then draws nothing).
    static TTF_Font* get(bool bold, int pixelSize);
    static std::string fontPath(bool bold);
};

} // namespace engine
