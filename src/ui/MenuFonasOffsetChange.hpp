// Scrolls the menu background ("fonas": background).
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The menu background scrolls by a fixed step every frame, wrapping back to 0 past 1.
class MenuFonasOffsetChange : public engine::Component {
public:
    float velocityKoef = 0.1f;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::SpriteRenderer> layer;
};

} // namespace game
