// Sets an animator's speed and plays a sound on cue.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
}

namespace game {

/// Sets its element's animator speed when it starts; `PlaySound` (called by the animation or a scene control)
/// plays the element's own clip once unless sound is switched off.
class animationSpeed : public engine::Component {
public:
    float speed = 2.0f;

    void PlaySound();

protected:
    void start() override;

private:
    engine::Ref<engine::AudioSource> audio;
};

} // namespace game
