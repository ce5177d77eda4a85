#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

/// A repeating texture that drifts on its own: its offset moves by `velocityKoef` every frame, whatever the
/// frame's length, and wraps back to 0 past 1 either way. The offset is its own, taken from the material
/// when it starts.
class TextureDrift : public engine::Component {
public:
    float velocityKoef = 0.1f;

protected:
    void start() override;
    void update() override;

private:
    engine::Vec2 mainTextureOffset{};
};

} // namespace game
