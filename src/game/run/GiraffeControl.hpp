#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Signal.hpp"
#include "game/run/Airtime.hpp"
#include "game/run/FlipCounter.hpp"
#include "game/run/HitSounds.hpp"
#include "game/run/JumpEnd.hpp"
#include "game/run/RigParts.hpp"
#include "game/run/RimPassage.hpp"
#include "game/world/GroundTouch.hpp"

namespace engine {
class GameObject;
class Rigidbody2D;
class Text;
class Image;
} // namespace engine

namespace game {

class CameraFollow;
class Energy;
class counter;

/// The hero controller, the same for every animal. Sits on the hero's main body; the rig's builder hands it
/// the loose body parts and the thrust effects. Pushes the hero down the ramp, turns the press into thrust
/// while energy lasts, counts flips, measures the jump and ends it when the hero rests with an empty bar. Its
/// trigger's contacts land the hero, jump it off the ground, collect pickups and count rims.
class GiraffeControl : public engine::Component {
public:
    // Tunables.
    float rampSpeed = 10.0f;
    float rampSpeedGreitejimoKoef = 1.035f;
    float forceSpeed = 500.0f;
    float bounceForce = 100.0f;
    float releaseGiraffe = 9.0f;
    float kickForce = 200.0f;
    float upForce = 100.0f;
    float meterUnit = 0.1f;
    float torqueImpulse = 20.0f;
    int meterEnable = 1;
    /// How far below the rig's centre of mass, across the nose, the thrust acts.
    float thrustBelowCentre = 0.0f;
    /// Seconds a hero lying still with energy left waits for a press before its jump ends anyway.
    float restEnd = 4.0f;
    /// A jump from the ground is armed.
    bool firstTime = false;
    /// A boost acted within the last 0.2 s; hit sounds stay quiet meanwhile.
    bool boost = false;

    // Scene references.
    /// Energy, 0..100, shown on the HUD's bar.
    engine::Ref<Energy> bar;
    /// Shown when the jump is over, right before `jumpEnded` is emitted.
    engine::Ref<engine::GameObject> endManager;
    engine::Ref<engine::GameObject> altitudeMeter;
    /// Status panel and its text.
    engine::Ref<engine::GameObject> status;
    engine::Ref<engine::Text> statusText;
    engine::Ref<counter> counterTimer;
    /// The main camera's follower, which stops when the jump is over.
    engine::Ref<CameraFollow> follow;
    /// Hint shown while the hero rests with a little energy left.
    engine::Ref<engine::GameObject> holder;
    /// Thrust indicator.
    engine::Ref<engine::GameObject> btn_fire;
    /// Shown while a hero lying still with energy left waits for a press; its text counts down the seconds
    /// until the jump ends.
    engine::Ref<engine::GameObject> restCountdown;
    engine::Ref<engine::Text> restCountdownText;

    // The rig's own pieces, from its builder.
    /// Flame and smoke while thrusting, direction arrows while energy lasts.
    engine::Ref<engine::GameObject> fire;
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::GameObject> arrows;
    RigParts parts;

    /// The jump is over: the controller has just switched itself off and shown the end manager.
    engine::Signal<> jumpEnded;

    /// The player is holding a press: mouse button, space, or a finger on a touch device.
    static bool pressing();
    /// Mouse and space are both up, or a touch device has no finger down. Not the exact opposite of
    /// `pressing`.
    static bool released();

    /// The ramp phase lasts while the rotation of the first loose part is frozen.
    bool onRamp() const { return parts.onRamp(); }

    /// Seconds the hero has lain still with energy left and no press (0 while it moves or is pressed).
    float restingFor() const { return jumpEnd.restingFor(); }

    /// After the first metre: landing, the coin magnet, coins, the back wall's push, boosts and rim entries.
    void onTriggerEnter2D(engine::Collider2D& other) override;
    /// A press on the ground jumps once; landing or letting go arms the next jump.
    void onTriggerStay2D(engine::Collider2D& other) override;
    /// Leaving the ground starts the airtime; leaving a rim on the far side counts it.
    void onTriggerExit2D(engine::Collider2D& other) override;

protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    friend struct GiraffeControlProbe;

    void countFlips();
    /// Shows the thrust, its sound and the hints for this frame's press.
    void showThrust();
    /// Measures the jump: height, distance and airtime.
    void measure(float dt);
    /// Tells when the jump should end, and shows the countdown of a hero lying still with energy left.
    bool jumpIsOver(float speed, float dt);
    void thrust(engine::Vec2 force);
    void endJump();
    float countdownTime() const;
    float energy() const;
    void easeThrustVolume(float target);
    /// One rim flown through: counted, rim sound, energy by the energy-per-rim level, status message.
    void rimThrough();

    HitSounds hits;
    RimPassage rims;
    FlipCounter flipCounter;
    JumpEnd jumpEnd;
    Airtime airtime;
    /// The pieces of ground touched, so that a seam between two is no landing.
    GroundTouch groundTouch;
    /// The hero passed the 1 m mark in this jump.
    bool hitNull = false;
    engine::Ref<engine::GameObject> sounds;
    float tempRampSpeed = 0.0f;
    float boostTimer = 0.0f;
    engine::Ref<engine::Image> btn_fire_image;
    engine::Ref<engine::Rigidbody2D> body;
};

} // namespace game
