#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

/// A sprite stretched over its rectangle and tinted by its colour; a plain coloured box without a sprite.
/// `fillAmount` below 1 shows only the left part (horizontal bars).
class Image : public Graphic {
public:
    Sprite sprite;
    /// Drawn in place of `sprite` when not empty; a button's sprite swap sets it, so `sprite` stays as code
    /// set it.
    Sprite overrideSprite;
    bool preserveAspect = false;
    float fillAmount = 1.0f;

    /// What is drawn: `overrideSprite` when set, else `sprite`.
    const Sprite& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void draw(UiPainter& painter) override;
};

} // namespace engine
