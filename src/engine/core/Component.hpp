#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Sequence.hpp"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider2D;

/// Base of every behaviour. The engine drives components through its own non-virtual steps and calls the
/// empty virtual hooks below; an override never needs to call the base.
///
/// Order: `awake` when the object is first active (after its whole scene or prefab exists), `onEnable` each
/// time the component becomes active and enabled, `start` once right before its first `fixedUpdate` or
/// `update`, then the per-frame hooks while active and enabled, `onDisable` when it stops being so, and
/// `onDestroy` at the end of the frame in which it was destroyed. Trigger hooks reach every component of an
/// active object, enabled or not.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled, not destroyed, and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;

    /// Runs a step sequence owned by this component: it runs at once up to its first wait and is resumed by
    /// the engine after each frame's updates; it stops when this component is destroyed.
    void startSequence(Sequence sequence);
    void stopAllSequences();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

protected:
    /// For engine subsystems (physics, rendering): told when the component starts or stops taking part and
    /// when it is destroyed. Game components leave these alone.
    virtual void systemActivate() {}
    virtual void systemDeactivate() {}

private:
    friend class GameObject;
    friend class Engine;

    void runAwake();
    void runEnable();
    void runDisable();
    void runStart();
    void runDestroy();
    void systemOn();
    void systemOff();
    bool runsFrameHooks() const { return enabled_ && awoken_ && live_ && alive(); }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // onEnable ran and onDisable has not
    bool systemLive_ = false;
};

} // namespace engine

// Component's templates need the full GameObject; GameObject.hpp defines them.
#include "engine/core/GameObject.hpp"
