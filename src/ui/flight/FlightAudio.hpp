#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class AudioSource;
class Rigidbody2D;
} // namespace engine

namespace game {

class CameraFollow;
class GiraffeControl;

/// The sounds that follow the hero's motion, beside the sound effects the run plays itself: wind that grows
/// with speed in the air, a slide while the hero rides the ramp, a landing thud as heavy as the impact, and
/// the thrust loop's pitch rising with speed (its volume stays the hero controller's). It listens to the
/// hero the camera follows while that hero's controller runs. The loops start through `Sounds`, so a muted
/// profile hears none of them.
class FlightAudio : public engine::Component {
public:
    /// How the motion sounds at one moment.
    struct Levels {
        float wind = 0.0f; ///< volume of the wind loop
        float windPitch = 1.0f;
        float slide = 0.0f; ///< volume of the ramp slide loop
        float slidePitch = 1.0f;
        float thrustPitch = 1.0f;
    };
    /// The levels for a hero moving at `speed` (units per second), on the ramp or not.
    static Levels levels(float speed, bool onRamp);
    /// Volume of the thud for a landing at `impact` units per second downwards; 0 for a touch too soft to
    /// hear.
    static float thudVolume(float impact);

    engine::Ref<engine::AudioSource> wind;
    engine::Ref<engine::AudioSource> slide;
    engine::Ref<engine::AudioSource> thud;

protected:
    void update() override;

private:
    /// Moves a loop's volume toward `target`, starting it when it should sound and stopping it when faded
    /// out.
    static void drive(engine::AudioSource* loop, float target, float pitch);
    engine::Rigidbody2D* followedHero();
    /// The controller of `hero`, looked up again only when the hero changes.
    GiraffeControl* controllerOf(engine::Rigidbody2D* hero);

    // Found once and kept while they last: searching the scene for them every frame cost more than the sound.
    engine::Ref<engine::GameObject> camera_;
    engine::Ref<CameraFollow> follow_;
    engine::Ref<engine::Rigidbody2D> hero_;
    engine::Ref<GiraffeControl> control_;

    /// The hero's velocity a frame ago: the speed it hit the ground with.
    engine::Vec2 lastVelocity;
    int lastHits = 0;
};

} // namespace game
