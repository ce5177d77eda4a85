#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Opens DejaVu Sans (regular and bold) through SDL_ttf on first use and keeps one font per pixel size until
/// the process ends.
/// The files come from RAMPFLIGHT_FONT_DIR when set; else fontconfig finds DejaVu Sans (or the sans font it
/// puts in its place); else the Debian fonts-dejavu-core folder.
class Fonts {
public:
    /// Null when SDL_ttf or the font files are unavailable (text then draws nothing).
    static TTF_Font* get(bool bold, int pixelSize);
    static std::string fontPath(bool bold);
    /// What fontconfig offers for DejaVu Sans, empty when it offers no font file.
    static std::string fontconfigPath(bool bold);
};

} // namespace engine
