/*
 * Drives one jump from the ramp to the final rest. Each frame update() shows the thrust, counts
 * flips, measures the jump and asks JumpEnd whether it is over; fixedUpdate() applies the ramp and
 * thrust forces and burns energy. Trigger contacts handle ground, pickups and rims between these,
 * and lateUpdate() turns sudden speed changes into hit sounds. The figures gather in
 * ScoreManager's static members, while hitNull, firstTime and the energy bar decide which contacts
 * and presses have an effect. endJump() switches the controller off before it reports the jump.
 */
#include "game/run/GiraffeControl.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/EndOfJump.hpp"
#include "game/run/Energy.hpp"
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
    // The result points at the caller's own variable, so pass only values that outlive its use,
    // never temporaries.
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
    // With a finger down on a touch device but mouse and space up, the first half still holds, so
    // pressing() and released() are both true.
    return (!engine::Input::getMouseButton(0) && !engine::Input::getKey(engine::Key::Space)) ||
           (engine::Input::touchSupported() && engine::Input::touchCount() == 0);
}

void GiraffeControl::start() {
    sounds = engine().findWithTag(tags::kSounds);
    // fixedUpdate() keeps growing rampSpeed, so the starting value is kept here for endJump() to
    // put back.
    tempRampSpeed = rampSpeed;
    hitNull = false;
    show(fire, false);
    if (btn_fire) btn_fire_image = btn_fire->getComponent<engine::Image>();
    body = getComponent<engine::Rigidbody2D>();
}

float GiraffeControl::countdownTime() const {
    // Without a counter the countdown reads as finished, so thrust is not held back.
    return counterTimer ? counterTimer->timer : 0.0f;
}

float GiraffeControl::energy() const {
    // Without a bar the energy reads as 0, which blocks thrust and ground jumps and lets a stopped
    // hero end its jump.
    return bar ? bar->value() : 0.0f;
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

    // This latches: rolling back behind the mark later does not switch contacts off again. It
    // reads the distance measured in the previous frame, since measure() runs further down.
    if (ScoreManager::distance >= 1 && !hitNull) hitNull = true;

    show(altitudeMeter, ScoreManager::currentAltitude > static_cast<float>(meterEnable));
    showThrust();
    countFlips();

    const engine::Vec3 local = transform().localPosition();
    if (local.x > releaseGiraffe && onRamp()) parts.unfreeze();
    measure(dt);

    const float speed = body ? body->speed() : 0.0f;
    show(holder, speed < JumpEnd::kStillSpeed && energy() > 0.0f && energy() < 10.0f && released());
    // Kept last, because endJump() disables the controller and resets state that the steps above
    // still read.
    if (jumpIsOver(speed, dt)) endJump();
}

void GiraffeControl::showThrust() {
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
        // This branch also covers a press held during the countdown or with an empty bar, not just
        // a released one.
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
}

void GiraffeControl::measure(float dt) {
    // A kinematic body leaves all the figures as they were.
    if (body && !body->isKinematic()) {
        const engine::Vec3 local = transform().localPosition();
        ScoreManager::currentAltitude = local.y + kAltitudeOffset;
        ScoreManager::altitude = std::max(ScoreManager::altitude, local.y + kAltitudeOffset);
        airtime.tick(dt);
        // Before the first metre the distance stops at 0; afterwards it may fall to -30. It
        // follows the current position rather than the furthest: with meterUnit 0.1, 25 units past
        // the line gives 2, and rolling back to 12 units gives 1.
        const int floorMetres = hitNull ? -30 : 0;
        ScoreManager::distance =
            std::max(floorMetres, static_cast<int>(std::floor((local.x - kStartLineX) * meterUnit)));
    }
}

bool GiraffeControl::jumpIsOver(float speed, float dt) {
    JumpEnd::Hero hero;
    hero.flying = body && !body->isKinematic();
    hero.onRamp = onRamp();
    hero.countingDown = countdownTime() > 0.0f;
    hero.speed = speed;
    hero.energy = energy();
    hero.pressing = pressing();
    const JumpEnd::Verdict verdict = jumpEnd.update(hero, restEnd, dt);
    // JumpEnd leaves its waiting state untouched on a spent verdict, so the countdown panel is not
    // refreshed from it; endJump() hides the panel.
    if (verdict == JumpEnd::Verdict::Spent) return true;
    show(restCountdown, jumpEnd.waiting());
    if (jumpEnd.waiting() && restCountdownText)
        restCountdownText->setText("JUMP ENDS IN " + std::to_string(jumpEnd.secondsLeft(restEnd)));
    return verdict == JumpEnd::Verdict::Rested;
}

void GiraffeControl::countFlips() {
    switch (flipCounter.heading(FlipCounter::headingOf(transform().right()))) {
    case FlipCounter::Flip::Front:
        ScoreManager::frontflips += 1;
        break;
    case FlipCounter::Flip::Back:
        ScoreManager::backflips += 1;
        break;
    case FlipCounter::Flip::None:
        break;
    }
}

void GiraffeControl::fixedUpdate() {
    if (!body) return;
    const engine::Vec2 right = transform().right();
    if (onRamp()) {
        // The push compounds with every fixed step on the ramp: with the defaults 10 becomes
        // 10.35, then about 10.71. It comes before the countdown check, so the countdown does not
        // hold it back.
        rampSpeed *= rampSpeedGreitejimoKoef;
        body->addForce(right * rampSpeed);
    }

    if (countdownTime() > 0.0f) return;

    if (released() && !body->isKinematic()) parts.setGravity(0.5f);

    if (!(pressing() && energy() > 0.0f && !body->isKinematic())) return;

    // Thrusting ends the ramp phase.
    parts.unfreeze();

    if (!airtime.flying()) {
        // fmod keeps the sign, so a rotation of -80 must be brought to 280 before the comparison.
        // That gets the positive impulse, while 45 gets the negative one.
        float heading = std::fmod(body->rotation(), 360.0f);
        if (heading < 0.0f) heading += 360.0f;
        body->addAngularImpulse(heading > 270.0f ? torqueImpulse : -torqueImpulse);
    }

    // A level outside 0..2 skips only the force; the gravity change and the ramp release still
    // happen.
    if (const float* m = byLevel(ScoreManager::bought4, ScoreManager::pipiras0, ScoreManager::pipiras1,
                                 ScoreManager::pipiras2))
        thrust(right * (forceSpeed * *m));

    // Must follow the released() line above: on a touch device both conditions can hold in one
    // step, and this order lets thrust win with zero gravity.
    parts.setGravity(0.0f);

    // Charged per fixed step, so the burn does not depend on the frame rate. The bar exists here,
    // because energy() would have read 0 without one and the method would have returned.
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
    // The arm runs from the main body's own centre to the line on which the thrust should act.
    const engine::Vec2 arm = parts.centre(*body) - up * thrustBelowCentre - body->worldCenter();
    // The cross product is the torque that moves the force onto that line, and the step time turns
    // it into an impulse. For a force of (500, 0), an arm of (0, 0.2) and a 0.02 s step it is -100
    // * 0.02 = -2.
    body->addAngularImpulse((arm.x * force.y - arm.y * force.x) * engine::Time::fixedDeltaTime());
}

void GiraffeControl::lateUpdate() {
    if (!body) return;
    switch (hits.heard(body->speed(), boost)) {
    case HitSounds::Hit::Hard:
        Sounds::PlayOnce(Sounds::slot(sounds.get(), SoundSlot::HardHit));
        break;
    case HitSounds::Hit::Light:
        Sounds::PlayOnce(Sounds::slot(sounds.get(), SoundSlot::LightHit));
        break;
    case HitSounds::Hit::None:
        break;
    }
}

void GiraffeControl::endJump() {
    if (statusText) statusText->setText("");
    if (auto* loop = Sounds::slot(sounds.get(), SoundSlot::Thrust)) loop->stop();
    Sounds::PlayOnce(Sounds::slot(sounds.get(), SoundSlot::RunOver));
    rampSpeed = tempRampSpeed;
    parts.setGravity(1.0f);
    emit(smoke, 0.0f);
    if (follow) follow->setEnabled(false);
    // Needed because a spent verdict leaves the rest count standing, which would otherwise carry
    // over into the next jump.
    jumpEnd.reset();
    show(restCountdown, false);
    // The controller is off before the jump is reported, and the signal comes last, so its
    // listeners find the jump filed and the end manager shown.
    setEnabled(false);
    EndOfJump::run();
    hitNull = false;
    show(endManager, true);
    jumpEnded.emit();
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
        // The bounce needs its powerup and some energy left; with an empty bar the hero just
        // lands, so it can come to rest.
        if (energy() > 0.0f && ScoreManager::bought2 == 1 && body) body->addImpulse({0.0f, bounceForce});
        ScoreManager::hits += 1;
        // land() yields the length of the flight just ended, and only a longer one replaces the
        // record.
        ScoreManager::longestair = std::max(ScoreManager::longestair, airtime.land());
    }
    if (name == names::kMagnetReach && ScoreManager::bought0 == 1) Pickups::startPull(touched);
    if (touched.compareTag(tags::kCoin)) Pickups::collectCoin(touched, sounds.get());
    if (touched.compareTag(tags::kBackWall) && body) body->addImpulse({kBackWallPush, 0.0f});
    if (touched.compareTag(tags::kBoost) && body &&
        Pickups::collectBoost(touched, *this, *body, transform().position().xy(), status.get(),
                              statusText.get(), sounds.get())) {
        // The kick is no hit: the next speed comparison starts from here.
        hits.restartFrom(body->speed());
    }
    rims.enter(name);
}

void GiraffeControl::onTriggerStay2D(engine::Collider2D& other) {
    if (countdownTime() > 0.0f || !isGround(other.gameObject())) return;
    if (!(pressing() && firstTime && energy() > 0.0f)) return;
    // Disarmed at once, since this callback repeats while contact lasts and would otherwise add
    // the impulse again each time. A press held through a landing jumps again, because past the
    // first metre landing re-arms it.
    firstTime = false;
    if (body) body->addImpulse({0.0f, upForce});
}

void GiraffeControl::onTriggerExit2D(engine::Collider2D& other) {
    const engine::GameObject& touched = other.gameObject();
    if (isGround(touched) && groundTouch.exit(touched)) airtime.takeOff();
    // Exits are not held back by the first metre as entries are, so a rim entered before it
    // reaches the passage only as an exit.
    if (rims.exit(touched.name())) rimThrough();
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
