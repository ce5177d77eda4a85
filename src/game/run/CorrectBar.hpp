// Picks the single-player or two-player artwork for an in-run overlay image.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace game {

/// On an image of the in-run overlay: gives it the single-player or the two-player artwork.
class CorrectBar : public engine::Component {
public:
    engine::Sprite multi;
    engine::Sprite single;

protected:
    void onEnable() override;
};

} // namespace game
