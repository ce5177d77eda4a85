// Lets the clouds of the in-run background drift.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

/// The cloud layer drifts by a fixed step every frame, wrapping back to 0 past 1 either way.
class CloudsOffsetChange : public engine::Component {
public:
    float velocityKoef = 0.1f;

protected:
    void start() override;
    void update() override;

private:
    engine::Vec2 mainTextureOffset{};
};

} // namespace game
