#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"

namespace game {

/// Blinks the graphic of type G on its own object: shown for `blinkSpeed` seconds, hidden for the next
/// `blinkSpeed`, starting shown.
template <class G> class BlinkingGraphic : public engine::Component {
public:
    float blinkSpeed = 0.5f;

protected:
    void start() override { graphic = getComponent<G>(); }

    void update() override {
        timer += engine::Time::deltaTime();
        if (G* g = graphic.get()) g->setEnabled(timer <= blinkSpeed);
        if (timer >= 2.0f * blinkSpeed) timer = 0.0f;
    }

private:
    float timer = 0.0f;
    engine::Ref<G> graphic;
};

} // namespace game
