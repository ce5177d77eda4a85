#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Opens DejaVu Sans (regular and bold) through SDL_ttf on first use and keeps one font per pixel size and
/// outline width until the process ends, so each keeps its own glyph cache.
/// The files come from RAMPFLIGHT_FONT_DIR when set; else fontconfig finds DejaVu Sans (or the sans font it
/// puts in its place); else the Debian fonts-dejavu-core folder.
class Fonts {
public:
    /// Null when SDL_ttf or the font files are unavailable (text then draws nothing).
    /// `outline` > 0: the font that draws outlines of that many pixels.
    static TTF_Font* get(bool bold, int pixelSize, int outline = 0);
    static std::string fontPath(bool bold);
    /// What fontconfig offers for DejaVu Sans, empty when it offers no font file.
    static std::string fontconfigPath(bool bold);
};

} // namespace engine
