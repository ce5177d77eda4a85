/*
 * Turns requests to enable, disable and destroy into lifecycle hooks, with flags that make a
 * repeated request do nothing. Until `runAwake` has run, `setEnabled` only records the wish.
 * `runEnable` then queues the start once, and `runDestroy` delivers the disable and destroy hooks
 * still owed.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

Engine& Component::engine() const {
    return owner_->engine();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_ && shapesUi()) engine().uiChanged();
    if (!alive() || !awoken_ || !owner_->activeInHierarchy()) return;
    if (on) {
        runEnable();
    } else {
        runDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && alive() && owner_->activeInHierarchy();
}

void Component::startSequence(Sequence sequence) {
    if (!alive()) return;
    engine().sequences_.start(*this, sequence.release());
}

void Component::stopAllSequences() {
    engine().sequences_.stop(*this);
}

void Component::update() {
    skipHook(kUpdateHook);
}

void Component::fixedUpdate() {
    skipHook(kFixedUpdateHook);
}

void Component::lateUpdate() {
    skipHook(kLateUpdateHook);
}

// Reached through the base hook bodies, so an override that does not call its base is never marked
// as skipped.
void Component::skipHook(std::uint8_t hook) {
    skippedHooks_ |= hook;
    engine().learnSkippedHook(*this, hook);
}

void Component::runAwake() {
    awoken_ = true;
    awake();
}

void Component::runEnable() {
    if (live_) return;
    // Set before the hooks run, so an `onEnable` that calls `setEnabled(false)` gets its
    // `onDisable` at once.
    live_ = true;
    engine().relistHooks(*this);
    if (!started_) engine().queueStart(*this);
    systemOn();
    onEnable();
}

void Component::runDisable() {
    if (!live_) return;
    live_ = false;
    engine().hooksIdle_ = true;
    onDisable();
    systemOff();
}

void Component::systemOn() {
    if (systemLive_) return;
    systemLive_ = true;
    systemActivate();
}

void Component::systemOff() {
    if (!systemLive_) return;
    systemLive_ = false;
    systemDeactivate();
}

void Component::runStart() {
    started_ = true;
    start();
}

void Component::runDestroy() {
    // A component that is not live gets no `onDisable` here, and one that never awoke gets no
    // `onDestroy`.
    if (live_) {
        live_ = false;
        onDisable();
    }
    if (awoken_) {
        awoken_ = false; // once only, even if reached through both a parent and itself
        onDestroy();
    }
}

} // namespace engine
