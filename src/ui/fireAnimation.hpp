// Animates the hero's thrust flame.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

/// Steps the thrust flame through the four frames of its sprite sheet, stacked vertically in the texture:
/// every `animSpeed` seconds the texture offset moves a quarter up, back to 0 after the fourth.
class fireAnimation : public engine::Component {
public:
    float animSpeed = 0.2f;

protected:
    void start() override;
    void update() override;

private:
    float timer = 0.0f;
    engine::Vec2 mainTextureOffset{};
};

} // namespace game
