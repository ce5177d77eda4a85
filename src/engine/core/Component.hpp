#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Sequence.hpp"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider2D;

/// @file
/// The engine contract: how and when the engine calls components. Every other header points here.
///
/// Lifecycle
/// - The engine drives components through its own non-virtual steps and calls the empty virtual hooks below;
///   an override never needs to call the base.
/// - `awake` runs once, when the component's object is first active in the hierarchy. An object created
///   inactive gets it when it is first activated; one that never is, never does.
/// - `onEnable` runs each time the component becomes active and enabled (after `awake` the first time),
///   `onDisable` each time it stops being so. `enabled` switches the per-frame hooks only.
/// - `start` runs once, right before the component's first `fixedUpdate` or `update`, whichever comes first.
/// - Then, while active and enabled: `fixedUpdate` every physics step, `update` and `lateUpdate` every frame
///   (`lateUpdate` only once `start` has run).
/// - Batches: a scene build, a prefab's `instantiate` and `Engine::batch` create their whole tree first; then
///   `awake` and `onEnable` run for its active objects in creation order, so components find each other (and
///   a singleton set in `awake` is there before any `start` reads it). Components added during a pass over a
///   hook wait for the next pass.
///
/// Destroy
/// - `Engine::destroy(object)`: the object and its subtree count as gone at once: lookups, `alive()` and
///   every `Ref` to them read as null, they get no more hooks, their colliders stop touching (with exits)
///   and their joints let go. `onDisable` and `onDestroy` run, and the memory is freed, at the end of the
///   frame.
/// - Nothing is ever freed inside a physics callback, so a trigger hook may destroy either object.
/// - A scene load destroys every root object not kept by `dontDestroyOnLoad`, the same way.
/// - Step sequences (`startSequence`) are resumed after `update` and stop when their component is destroyed.
///
/// Structural changes: what a hook may do to the tree, and when it takes effect
/// - `destroy` is legal in every hook, trigger hooks and physics callbacks included: gone at once, freed at
///   the end of the frame (above).
/// - `createObject`, `instantiate`, `addComponent`, `setActive` and `setEnabled` are legal in every hook and
///   act at once; the hooks of what they switch on or off run inside the call (a batch's new objects wait
///   for the end of the batch, above).
/// - `setParent` acts at once, except while `awake`, `onEnable` or `onDisable` run inside an activation
///   change (a `setActive` or `setParent` walking a subtree): then it is queued and carried out, in the order
///   asked, as soon as the change that began the walk is done and before its call returns (`ParentQueue`).
///   This is the engine's one rule (structural changes are queued) applied at the nearest safe point: the
///   walk is what a move would break, and setActive also runs outside frames (scene builds, tests), where
///   the end of the frame is too far. `instantiate` under a parent is not queued: a fresh tree is in no list
///   a walk goes through.
/// - A walk follows the hooks: children added under it are reached, and when a hook switches an object the
///   walk is in again, the rest of that subtree follows the object's new state.
/// - In `onDisable` and `onDestroy` run by the end-of-frame flush, their objects are already gone:
///   `setParent` and `setActive` on them do nothing, and a component added to them is gone from the start.
///   They may destroy more (freed in the same flush) and create new objects.
/// - `loadScene` is legal anywhere and acts at the end of the frame; `loadSceneNow` never inside a frame.
/// - Trigger hooks and physics callbacks run outside the Box2D step, so they may do all of the above; a
///   collider or body they create or switch takes part from the next step (see Physics timing).
///
/// Threads
/// - The engine, its objects, components, `Ref`s and the static helpers (`Time`, `Input`, `Random::global`)
///   belong to the game thread, the one that calls `Engine::frame`. Other threads (downloads, art workers,
///   the audio device) never touch them: their results come back on the game thread through
///   `Engine::addFrameTask` or a platform service's once-a-frame `pump`.
///
/// Triggers
/// - A pair of colliders in which at least one is a trigger reports, to the components of both objects, each
///   with the other collider; a pair without a dynamic body never touches.
/// - Enter when the pair starts touching, exit when it stops (a chain touched across several edges is one
///   pair), stay every physics step for every pair still touching, after that step's enters and exits.
/// - Trigger hooks reach every component of an active object, enabled or not.
/// - Disabling or destroying a collider, or deactivating its object, ends its contacts with an exit (to the
///   side still alive), delivered at the next physics step or at the end of the frame, whichever comes first.
///   An exit only follows a delivered enter.
///
/// Physics timing
/// - One frame: input snapshot; zero or more fixed steps of `Time::kFixedDeltaTime` (0.02 s), each being
///   `fixedUpdate` of every active, enabled component, one physics step, transform write-back, trigger hooks;
///   `update`; resumed step sequences; frame tasks; `lateUpdate`; render; end of frame (destroyed objects
///   freed, a requested scene load carried out). `deltaTime` is capped at `Time::kMaxDeltaTime` and the
///   number of fixed steps with it.
/// - Bodies write their pose to the transform after every step; setting a transform teleports its bodies.
/// - A paused engine (`Engine::setPaused`) runs no fixed steps and no step sequences, and only the `update`
///   and `lateUpdate` of components that run while paused; game time stands still.
/// - Physics callbacks only run outside the Box2D step, so they may change the world freely.
///
/// @warning Colliders and joints take their physics form at the next step, so fields set right after
///   `addComponent` still count; until then a new collider touches nothing and a new body has no mass.
/// @warning Forces and impulses given before a body has its colliders (the frame it is made or activated)
///   wait and act at the next step, in order; they are not seen in `velocity()` before then. A body that is
///   not active and enabled ignores them.
/// @warning `Engine::loadSceneNow` is for start-up and tests: inside a frame it asserts in debug builds and
///   falls back to `loadScene` (at the end of the frame) in release builds.

/// The per-frame hooks the engine keeps a list of callers for, as bits.
enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

/// Base of every behaviour, called by the engine as the contract above says.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    /// Whether it sits on an object yet (a component is made before it is added).
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Registration order: the order hooks run in, and what orders anything that must not depend on memory
    /// addresses (contact reports).
    std::uint64_t serial() const { return serial_; }
    /// Enabled, not destroyed, and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;

    /// Whether `update` and `lateUpdate` still run while the engine is paused (the pause panel, the event
    /// system); gameplay stands still.
    bool runsWhilePaused() const { return runsWhilePaused_; }
    void setRunsWhilePaused(bool on) { runsWhilePaused_ = on; }

    /// Runs a step sequence owned by this component: it runs at once up to its first wait and is resumed by
    /// the engine after each frame's updates; it stops when this component is destroyed.
    void startSequence(Sequence sequence);
    void stopAllSequences();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // These three tell the engine when they are not overridden, so it stops calling them (see Engine).
    virtual void update();
    virtual void fixedUpdate();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerStay2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

protected:
    /// Whether it shapes what a pointer hits (rectangles, graphics, canvases, scroll views): then switching
    /// it, and changes to its object, count in `Engine::uiGeneration`.
    virtual bool shapesUi() const { return false; }
    /// For engine subsystems (physics, rendering): told when the component starts or stops taking part and
    /// when it is destroyed (at once, not at the end of the frame). Game components leave these alone.
    virtual void systemActivate() {}
    virtual void systemDeactivate() {}
    /// Between `systemActivate` and `systemDeactivate`.
    bool systemLive() const { return systemLive_; }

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
    /// Notes that this class leaves `hook` empty (a bit of `FrameHook`).
    void skipHook(std::uint8_t hook);

    GameObject* owner_ = nullptr;
    std::uint64_t serial_ = 0;      // registration order, which is the order hooks run in
    std::uint8_t skippedHooks_ = 0; // frame hooks this class does not override, learnt when first called
    std::uint8_t hooksListed_ = 0;  // the engine's per-hook lists it is in (`FrameHook` bits)
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // onEnable ran and onDisable has not
    bool systemLive_ = false;
    bool startQueued_ = false; // in the engine's list of those to start
    bool runsWhilePaused_ = false;
};

} // namespace engine

// Component's templates need the full GameObject; GameObject.hpp defines them.
#include "engine/core/GameObject.hpp"
