#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

/// A sprite stretched over its rectangle and tinted by its colour; a plain coloured box without a sprite.
/// `fillAmount` below 1 shows only the left part (horizontal bars).
class Image : public Graphic {
public:
    Sprite sprite;
    bool preserveAspect = false;
    float fillAmount = 1.0f;

    void draw(UiPainter& painter) override;
};

} // namespace engine
