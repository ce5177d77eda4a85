#include "game/run/GiraffeControl.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/enableEndWindow.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/EndOfJump.hpp"
#include "game/run/Pickups.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/StartLine.hpp"
#include "game/run/counter.hpp"
#include "ui/Sounds.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// Heights are measured from the bottom of the ramp, 5.5 units below the rig's origin.
constexpr float kAltitudeOffset = 5.5f;
constexpr float kBoostQuietTime = 0.2f;
constexpr float kBackWallPush = 200.0f;
/// Slower than this, the hero lies still.
constexpr float kStillSpeed = 0.2f;

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

void emit(const engine::Ref<engine::GameObject>& smoke, float rate) {
    if (!smoke) return;
    if (auto* particles = smoke->getComponent<engine::ParticleSystem>()) particles->setEmissionRate(rate);
}

bool isGround(const engine::GameObject& object) {
    return object.name() == names::kGround || object.name() == names::kHill;
}

/// Table entry for a powerup level; levels outside 0..2 select nothing.
const float* byLevel(int level, const float& l0, const float& l1, const float& l2) {
    switch (level) {
    case 0:
        return &l0;
    case 1:
        return &l1;
    case 2:
        return &l2;
    default:
        return nullptr;
    }
}

} // namespace

bool GiraffeControl::pressing() {
    return engine::Input::getMouseButton(0) || engine::Input::getKey(engine::Key::Space) ||
           (engine::Input::touchSupported() && engine::Input::touchCount() > 0);
}

bool GiraffeControl::released() {
    return (!engine::Input::getMouseButton(0) && !engine::Input::getKey(engine::Key::Space)) ||
           (engine::Input::touchSupported() && engine::Input::touchCount() == 0);
}

void GiraffeControl::start() {
    sounds = engine().findWithTag(tags::kSounds);
    tempRampSpeed = rampSpeed;
    if (status && status->childCount() > 1) statusText = status->child(1).getComponent<engine::Text>();
    hitNull = false;
    const engine::GameObject& self = gameObject();
    if (self.childCount() > 2) {
        fire = &self.child(0);
        smoke = &self.child(1);
        arrows = &self.child(2);
    }
    show(fire, false);
    if (btn_fire) btn_fire_image = btn_fire->getComponent<engine::Image>();
    body = getComponent<engine::Rigidbody2D>();
}

float GiraffeControl::countdownTime() const {
    return counterTimer ? counterTimer->timer : 0.0f;
}

float GiraffeControl::energy() const {
    return bar ? bar->value() : 0.0f;
}

template <class F> void GiraffeControl::forEachPart(F&& f) {
    const engine::GameObject* group = gameObject().parent();
    if (!group) return;
    for (std::size_t i = 1; i < group->childCount(); ++i) {
        if (auto* rb = group->child(i).getComponent<engine::Rigidbody2D>()) f(*rb);
    }
}

void GiraffeControl::unfreezeParts() {
    forEachPart([](engine::Rigidbody2D& rb) { rb.setFreezeRotation(false); });
}

engine::Vec2 GiraffeControl::rigCentre() {
    float mass = body->mass();
    engine::Vec2 moment = body->worldCenter() * mass;
    // Only the parts hinged on the rig move with it.
    forEachPart([&](engine::Rigidbody2D& rb) {
        if (!rb.getComponent<engine::HingeJoint2D>()) return;
        mass += rb.mass();
        moment += rb.worldCenter() * rb.mass();
    });
    return mass > 0.0f ? moment * (1.0f / mass) : body->worldCenter();
}

void GiraffeControl::setPartsGravity(float scale) {
    forEachPart([scale](engine::Rigidbody2D& rb) { rb.setGravityScale(scale); });
}

bool GiraffeControl::onRamp() const {
    const engine::GameObject* group = gameObject().parent();
    if (!group || group->childCount() < 2) return false;
    const auto* part = group->child(1).getComponent<engine::Rigidbody2D>();
    return part && part->freezeRotation();
}

void GiraffeControl::easeThrustVolume(float target) {
    if (auto* loop = Sounds::slot(sounds.get(), SoundSlot::Thrust))
        loop->volume += (target - loop->volume) * 0.1f;
}

void GiraffeControl::update() {
    const float dt = engine::Time::deltaTime();
    if (boost) {
        boostTimer += dt;
        if (boostTimer > kBoostQuietTime) {
            boostTimer = 0.0f;
            boost = false;
        }
    }

    if (ScoreManager::distance >= 1 && !hitNull) hitNull = true;

    show(altitudeMeter, ScoreManager::currentAltitude > static_cast<float>(meterEnable));

    if (pressing() && energy() > 0.0f && countdownTime() <= 0.0f) {
        show(btn_fire, true);
        if (btn_fire_image) btn_fire_image->setColor(engine::Color::rgb(255, 255, 255, 50));
        show(arrows, true);
        show(fire, true);
        emit(smoke, 20.0f);
        if (auto* loop = Sounds::slot(sounds.get(), SoundSlot::Thrust); loop && !loop->isPlaying())
            Sounds::PlaySound(loop);
        easeThrustVolume(1.0f);
    } else {
        const bool hasEnergy = energy() > 0.0f;
        show(arrows, hasEnergy);
        show(btn_fire, hasEnergy);
        if (hasEnergy && btn_fire_image) btn_fire_image->setColor(engine::Color::white());
        easeThrustVolume(0.0f);
        // Letting go re-arms the jump from the ground.
        if (energy() < 100.0f) firstTime = true;
        show(fire, false);
        emit(smoke, 0.0f);
    }

    const engine::Vec2 right = transform().right();
    angle = std::atan2(right.y, right.x) * engine::kRadToDeg;
    newangle = angle > 0.0f ? 360.0f - angle : -angle;
    countFlips();

    const engine::Vec3 local = transform().localPosition();
    if (local.x > releaseGiraffe && onRamp()) unfreezeParts();

    if (body && !body->isKinematic()) {
        ScoreManager::currentAltitude = local.y + kAltitudeOffset;
        ScoreManager::altitude = std::max(ScoreManager::altitude, local.y + kAltitudeOffset);
        if (countAir) airborne += dt;
        const int floorMetres = hitNull ? -30 : 0;
        ScoreManager::distance =
            std::max(floorMetres, static_cast<int>(std::floor((local.x - kStartLineX) * meterUnit)));
    }

    const float speed = body ? body->speed() : 0.0f;
    show(holder, speed < kStillSpeed && energy() > 0.0f && energy() < 10.0f && released());

    if (body && speed < 0.05f && !body->isKinematic() && energy() <= 0.0f) {
        endJump();
        return;
    }
    if (restedTooLong(speed, dt)) endJump();
}

bool GiraffeControl::restedTooLong(float speed, float dt) {
    // A hero at rest with energy left would wait for ever, and so would the other player of a match.
    const bool waiting = body && !body->isKinematic() && !onRamp() && countdownTime() <= 0.0f &&
                         speed < kStillSpeed && energy() > 0.0f && !pressing();
    resting = waiting ? resting + dt : 0.0f;
    show(restCountdown, waiting);
    if (waiting && restCountdownText) {
        const int left = std::max(1, static_cast<int>(std::ceil(restEnd - resting)));
        restCountdownText->setText("JUMP ENDS IN " + std::to_string(left));
    }
    return waiting && resting >= restEnd;
}

void GiraffeControl::countFlips() {
    const float n = newangle;
    // A step in the direction being counted; a whole turn counts one flip.
    auto turn = [&](float step, int& flips) {
        change += step;
        prevangle = n;
        if (change >= 360.0f) {
            flips += 1;
            change = 0.0f;
        }
    };
    // The hero turned the other way: the partial turn is lost and counting starts again from here.
    auto reverse = [&](bool clockwise) {
        prevangle = n;
        change = 0.0f;
        fdir = clockwise;
    };

    if (fdir) {
        const float p = prevangle;
        if (n >= p && !(n > 270.0f && p < 90.0f)) {
            turn(n - p, ScoreManager::frontflips);
            return;
        }
        if (n < p && n < 90.0f && p > 270.0f) { // passed 360 going clockwise
            turn(n - p + 360.0f, ScoreManager::frontflips);
            return;
        }
        reverse(false);
    }

    const float p = prevangle;
    if (n <= p && !(n < 90.0f && p > 270.0f)) {
        turn(p - n, ScoreManager::backflips);
    } else if (n > p && n > 270.0f && p < 90.0f) { // passed 0 going counter-clockwise
        turn(p + 360.0f - n, ScoreManager::backflips);
    } else {
        reverse(true);
    }
}

void GiraffeControl::fixedUpdate() {
    if (!body) return;
    const engine::Vec2 right = transform().right();
    if (onRamp()) {
        rampSpeed *= rampSpeedGreitejimoKoef;
        body->addForce(right * rampSpeed);
    }

    if (countdownTime() > 0.0f) return;

    if (released() && !body->isKinematic()) setPartsGravity(0.5f);

    if (!(pressing() && energy() > 0.0f && !body->isKinematic())) return;

    // Thrusting ends the ramp phase.
    unfreezeParts();

    if (!countAir) {
        float heading = std::fmod(body->rotation(), 360.0f);
        if (heading < 0.0f) heading += 360.0f;
        body->addAngularImpulse(heading > 270.0f ? torqueImpulse : -torqueImpulse);
    }

    if (const float* m = byLevel(ScoreManager::bought4, ScoreManager::pipiras0, ScoreManager::pipiras1,
                                 ScoreManager::pipiras2))
        thrust(right * (forceSpeed * *m));

    setPartsGravity(0.0f);

    if (const float* cost = byLevel(ScoreManager::bought1, ScoreManager::sumustinis0,
                                    ScoreManager::sumustinis1, ScoreManager::sumustinis2))
        bar->setValue(bar->value() - *cost);
}

void GiraffeControl::thrust(engine::Vec2 force) {
    body->addForce(force);
    // The thrust acts on the line through the whole rig's centre of mass, wherever the loose parts swing, so
    // a held press pushes the hero along its nose without turning it (but for the small lift below).
    const engine::Vec2 right = transform().right();
    const engine::Vec2 up{-right.y, right.x};
    const engine::Vec2 arm = rigCentre() - up * thrustBelowCentre - body->worldCenter();
    body->addAngularImpulse((arm.x * force.y - arm.y * force.x) * engine::Time::fixedDeltaTime());
}

void GiraffeControl::lateUpdate() {
    if (!body) return;
    const float s = body->speed();
    const float d = std::fabs(oldVelocity - s);
    if (d > hitSoundVelocityBig && !boost) {
        Sounds::PlayOnce(Sounds::slot(sounds.get(), SoundSlot::HardHit));
    } else if (d > hitSoundVelocitySmall && !boost) {
        Sounds::PlayOnce(Sounds::slot(sounds.get(), SoundSlot::LightHit));
    }
    oldVelocity = s;
}

void GiraffeControl::endJump() {
    if (statusText) statusText->setText("");
    if (auto* loop = Sounds::slot(sounds.get(), SoundSlot::Thrust)) loop->stop();
    Sounds::PlayOnce(Sounds::slot(sounds.get(), SoundSlot::RunOver));
    rampSpeed = tempRampSpeed;
    setPartsGravity(1.0f);
    emit(smoke, 0.0f);
    if (engine::GameObject* cam = engine().findWithTag(tags::kMainCamera)) {
        if (auto* follow = cam->getComponent<CameraFollow>()) follow->setEnabled(false);
    }
    resting = 0.0f;
    show(restCountdown, false);
    setEnabled(false);
    EndOfJump::run();
    hitNull = false;
    show(endManager, true);
    if (auto* transition = endManager ? endManager->getComponent<enableEndWindow>() : nullptr)
        transition->setEnabled(true);
}

void GiraffeControl::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& touched = other.gameObject();
    // Counted also before the first metre, so that the exits that follow find the count they expect.
    const bool landing = groundTouch.enter(touched);
    // The ramp and the first metre count nothing.
    if (!hitNull) return;
    const std::string& name = touched.name();

    if (isGround(touched) && landing) {
        firstTime = true;
        if (energy() > 0.0f && ScoreManager::bought2 == 1 && body) body->addImpulse({0.0f, bounceForce});
        ScoreManager::hits += 1;
        ScoreManager::longestair = std::max(ScoreManager::longestair, airborne);
        airborne = 0.0f;
        countAir = false;
    }
    if (name == names::kMagnetReach && ScoreManager::bought0 == 1) Pickups::startPull(touched);
    if (touched.compareTag(tags::kCoin)) Pickups::collectCoin(touched, sounds.get());
    if (touched.compareTag(tags::kBackWall) && body) body->addImpulse({kBackWallPush, 0.0f});
    if (touched.compareTag(tags::kBoost) && body &&
        Pickups::collectBoost(touched, *this, *body, transform().position().xy(), status.get(),
                              statusText.get(), sounds.get())) {
        // The kick is no hit: the next speed comparison starts from here.
        oldVelocity = body->speed();
    }
    if (name == names::kRimLeft) {
        rimLeft = true;
        if (!rimRight) toRight = true;
    }
    if (name == names::kRimRight) {
        rimRight = true;
        if (!rimLeft) toRight = false;
    }
}

void GiraffeControl::onTriggerStay2D(engine::Collider2D& other) {
    if (countdownTime() > 0.0f || !isGround(other.gameObject())) return;
    if (!(pressing() && firstTime && energy() > 0.0f)) return;
    firstTime = false;
    if (body) body->addImpulse({0.0f, upForce});
}

void GiraffeControl::onTriggerExit2D(engine::Collider2D& other) {
    const engine::GameObject& touched = other.gameObject();
    const std::string& name = touched.name();
    if (isGround(touched) && groundTouch.exit(touched)) countAir = true;
    // The body's solid collider touches a rim's triggers as well as its trigger does, so each side sends two
    // exits; only the first one leaves the side, or a rim would count twice.
    if (name == names::kRimLeft && rimLeft) {
        rimLeft = false;
        if (!rimRight && !toRight) rimThrough();
    }
    if (name == names::kRimRight && rimRight) {
        rimRight = false;
        if (!rimLeft && toRight) rimThrough();
    }
}

void GiraffeControl::rimThrough() {
    ScoreManager::rims += 1;
    Pickups::playSlot(sounds.get(), SoundSlot::Rim, false);
    if (const float* refill = byLevel(ScoreManager::bought5, ScoreManager::refill0, ScoreManager::refill1,
                                      ScoreManager::refill2);
        refill && bar)
        bar->setValue(bar->value() + *refill);
    Pickups::showStatus(status.get(), statusText.get(), "GOT MORE ENERGY!");
}

} // namespace game
