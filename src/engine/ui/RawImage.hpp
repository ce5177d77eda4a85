#pragma once

#include "engine/render/Texture.hpp"
#include "engine/ui/Graphic.hpp"

#include <memory>

namespace engine {

/// A whole texture (for example a downloaded picture) stretched over its rectangle, tinted by its colour.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    void draw(UiPainter& painter) override;
};

} // namespace engine
