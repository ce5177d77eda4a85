#pragma once

#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

#include <memory>
#include <string>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A label in its rectangle: UTF-8 text in DejaVu Sans, `fontSize` in canvas units, lines broken at "\n" and,
/// with `wrap`, wherever a word would leave the rectangle. Drawn in white and tinted by the colour, so a
/// colour change costs nothing; the pixels are rendered again only when the text, size, style or screen scale
/// change.
class Text : public Graphic {
public:
    Text() { setRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void setText(std::string t);

    int fontSize = 32;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    /// Outline width in canvas units (0 for none), drawn in `outlineColor` under the letters.
    float outline = 0.0f;
    Color outlineColor = Color::rgb(0, 0, 0, 160);

    /// The rendered pixels for a pixel scale (pixels per unscaled canvas unit); null for empty text or
    /// without fonts. Rows are already broken for the rectangle's width. A scaled rectangle renders bigger
    /// letters.
    /// A label too long for its rectangle is rendered smaller, down to half its size, so that no word breaks
    /// and no line runs out.
    const std::shared_ptr<Texture>& rendered(float pixelScale);
    /// The letters' pixel size of the last `rendered`, after any shrinking to fit.
    int fittedPixelSize() const { return fittedPixelSize_; }
    void draw(UiPainter& painter) override;

private:
    std::string text_;
    std::shared_ptr<Texture> cache_;
    std::string cacheText_;
    int cachePixelSize_ = -1;
    int fittedPixelSize_ = 0;
    int cacheWrapWidth_ = -1;
    int cacheOutline_ = -1;
    bool cacheBold_ = false;
    TextAnchor cacheAlignment_ = TextAnchor::MiddleCenter;
};

} // namespace engine
