#include "ui/flight/FlightAudio.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "ui/Sounds.hpp"

#include <algorithm>

namespace game {

namespace {

// Speeds in world units per second; a fast flight runs at 40 to 60.
constexpr float kWindFrom = 4.0f;  // still air below this
constexpr float kWindFull = 55.0f; // the wind is at its loudest from here
constexpr float kWindMax = 0.55f;
constexpr float kSlideFrom = 0.5f;  // standing on the ramp makes no noise
constexpr float kSlideFull = 22.0f; // about the speed at the ramp's lip
constexpr float kSlideMax = 0.5f;
constexpr float kThrustFull = 60.0f;
constexpr float kThudFrom = 1.5f;  // softer landings are only the hit sounds' business
constexpr float kThudFull = 30.0f; // a fall from high up
constexpr float kThudMax = 0.9f;
// Loops follow their target by this share per frame: quick enough to feel, slow enough not to zipper.
constexpr float kFollow = 0.15f;
constexpr float kSilent = 0.005f;

float share(float value, float from, float full) {
    return std::clamp((value - from) / (full - from), 0.0f, 1.0f);
}

} // namespace

FlightAudio::Levels FlightAudio::levels(float speed, bool onRamp) {
    Levels l;
    const float air = share(speed, kWindFrom, kWindFull);
    // Squared: a breeze at cruising speed, a roar only when really fast.
    l.wind = onRamp ? 0.0f : air * air * kWindMax;
    l.windPitch = 0.75f + 0.6f * air;
    const float ride = share(speed, kSlideFrom, kSlideFull);
    l.slide = onRamp && ride > 0.0f ? (0.3f + 0.7f * ride) * kSlideMax : 0.0f;
    l.slidePitch = 0.8f + 0.5f * ride;
    l.thrustPitch = 0.85f + 0.45f * share(speed, 0.0f, kThrustFull);
    return l;
}

float FlightAudio::thudVolume(float impact) {
    if (impact < kThudFrom) return 0.0f;
    return (0.2f + 0.8f * share(impact, kThudFrom, kThudFull)) * kThudMax;
}

engine::Rigidbody2D* FlightAudio::followedHero() {
    engine::GameObject* cam = camera_.get();
    if (!cam || !cam->activeInHierarchy() || !cam->compareTag(tags::kMainCamera)) {
        cam = engine().findWithTag(tags::kMainCamera);
        camera_ = cam;
        follow_ = nullptr;
    }
    if (cam && !follow_) follow_ = cam->getComponent<CameraFollow>();
    CameraFollow* follow = follow_.get();
    return follow ? follow->player.get() : nullptr;
}

GiraffeControl* FlightAudio::controllerOf(engine::Rigidbody2D* hero) {
    if (hero != hero_.get() || !control_) {
        hero_ = hero;
        control_ = hero ? hero->getComponent<GiraffeControl>() : nullptr;
    }
    return control_.get();
}

void FlightAudio::drive(engine::AudioSource* loop, float target, float pitch) {
    if (!loop) return;
    loop->volume += (target - loop->volume) * kFollow;
    loop->pitch = pitch;
    const bool playing = loop->isPlaying();
    if (!playing && target > kSilent) {
        loop->volume = 0.0f; // fade in from silence
        Sounds::PlaySound(loop);
    } else if (playing && target <= kSilent && loop->volume <= kSilent) {
        loop->stop();
    }
}

void FlightAudio::update() {
    engine::Rigidbody2D* hero = followedHero();
    GiraffeControl* control = controllerOf(hero);
    const bool running = control && control->isActiveAndEnabled();
    const float speed = running ? hero->speed() : 0.0f;
    const Levels l = levels(speed, running && control->onRamp());
    drive(wind.get(), l.wind, l.windPitch);
    drive(slide.get(), l.slide, l.slidePitch);
    if (running) {
        if (auto* thrust = Sounds::slot(gameObject().parent(), SoundSlot::Thrust))
            thrust->pitch = l.thrustPitch;
    }

    // Each counted landing gets a thud weighted by how fast the hero was coming down.
    if (ScoreManager::hits < lastHits) lastHits = ScoreManager::hits;
    if (running && ScoreManager::hits > lastHits && thud) {
        const float volume = thudVolume(std::max(0.0f, -lastVelocity.y));
        if (volume > 0.0f) {
            thud->volume = volume;
            Sounds::PlayOnce(thud.get());
        }
    }
    lastHits = ScoreManager::hits;
    lastVelocity = running ? hero->velocity() : engine::Vec2{};
}

} // namespace game
