// The 3-2-1 countdown before every jump.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Text;
}

namespace game {

class CameraFollow;

/// The three-second countdown before every jump: shows 3, 2, 1 with a beep each, switches the hero controller
/// (and its smoke) on 2.4 s in and lets input through at 3 s. The object carries its own audio sources: 0 the
/// beep, 1 the start signal.
class counter : public engine::Component {
public:
    /// Seconds since the countdown began; 0 whenever none runs. The hero takes input only while it is 0 or
    /// less.
    float timer = 0.0f;
    engine::Ref<engine::Text> tekstas;
    /// The camera's follower, whose player is the hero to wake.
    engine::Ref<CameraFollow> follow;
    bool three = false;
    bool two = false;
    bool one = false;

protected:
    void onEnable() override;
    void update() override;

private:
    void beep(bool& played, float threshold);
    void wakeHero();
};

} // namespace game
