#pragma once

#include "engine/core/AwakeBatch.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/ParentQueue.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SequenceRunner.hpp"
#include "engine/core/Simulation.hpp"
#include "engine/core/Time.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Something that draws the world once per frame (a window, an offscreen surface). Tests run without one.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void render(Engine& engine) = 0;
};

/// The world: owns every object, runs the frame loop, builds scenes and prefabs. The order of a frame and
/// the rules of destroy and scene loads are in Component.hpp.
///
/// The newest engine still alive is the current one that the static helpers (`Time`, `Input`,
/// `Random::global`) read; engines may be destroyed in any order.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    using PrefabBuilder = std::function<GameObject&(Engine&)>;

    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // Objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// Gone at once, freed at the end of the frame (see Component.hpp).
    void destroy(GameObject& object);
    /// Keeps a root object (and its subtree) alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    /// First active object with this name.
    GameObject* find(std::string_view name) const;
    template <class T> T* findObjectOfType(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Scenes and prefabs
    void registerScene(int index, SceneBuilder build);
    /// Takes effect at the end of the frame: objects not kept across loads go, the scene is built anew.
    void loadScene(int index);
    /// Loads a scene at once: start-up and tests only.
    /// @warning Inside a frame this asserts in debug builds (see Component.hpp).
    void loadSceneNow(int index);
    int activeScene() const { return activeScene_; }
    void registerPrefab(std::string name, PrefabBuilder build);
    bool hasPrefab(std::string_view name) const;
    GameObject& instantiate(std::string_view prefab, Vec3 position, GameObject* parent = nullptr);
    /// Runs `build` as one batch (see Component.hpp).
    void batch(const std::function<void()>& build) { awakeBatch_.run(build); }

    // Frame loop
    /// Runs one frame of `dt` seconds (capped at `Time::kMaxDeltaTime`).
    void frame(float dt);
    /// Runs `task` every frame right after the step sequences: where platform services deliver their
    /// completions (downloads, sign-in) on the game thread.
    void addFrameTask(std::function<void()> task) { frameTasks_.push_back(std::move(task)); }
    void setRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    FrameRenderer* renderer() const { return renderer_; }
    /// Sends `onApplicationPause` to every component of every active object.
    void applicationPause(bool paused);
    /// Stops game time from the next frame on (asked during a frame, it takes effect at its end, so no frame
    /// runs half paused). A paused frame takes input and runs the UI step, the `update` and `lateUpdate` of
    /// components that run while paused, frame tasks, rendering and the end of the frame; no fixed steps, no
    /// step sequences, and `time`, `deltaTime` (0) and `frameCount` stand still.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    TimeState& timeState() { return time_; }
    const TimeState& timeState() const { return time_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Random& random() { return random_; }
    const Random& random() const { return random_; }
    /// The seed the engine was made with.
    std::uint64_t seed() const { return seed_; }
    /// A seed for a component's own generator (particles), so it never shifts `random()`: the n-th call on
    /// engines made with the same seed gives the same value, whatever else the process runs.
    std::uint64_t nextStreamSeed();
    /// Counts the changes that can move what a pointer hits: objects made, destroyed, switched on or off or
    /// re-parented, components added or switched, rectangles, scales and hit flags. What the pointer hit
    /// stays true while it and the pointer stand still.
    std::uint64_t uiGeneration() const { return uiGeneration_; }
    void uiChanged() { ++uiGeneration_; }
    /// The world's physics once something has asked for it (`PhysicsWorld::of`); null before.
    Simulation* simulation() { return simulation_.get(); }
    /// Called once, by the physics, to plug itself into the frame loop.
    void setSimulation(std::unique_ptr<Simulation> simulation);

private:
    friend class GameObject;
    friend class Component;

    void registerComponent(Component& c);
    /// A component's class leaves `hook` empty: it and every later one of its class leave that list.
    void learnSkippedHook(const Component& c, std::uint8_t hook);
    void dropSkippedHooks();
    /// A component that became active and enabled before its first hook: it starts at the next pass.
    void queueStart(Component& c);
    void fixedStep();
    void runStartedHook(std::vector<Component*>& callers, std::uint8_t bit, void (Component::*hook)());
    void runLateUpdates();
    /// Puts a component that came alive back into the hook lists it was taken out of, in registration order;
    /// a pass under way over a list still reaches it exactly when a walk over every component would.
    void relistHooks(Component& c);
    /// Between frames: takes the components that are not alive (switched off, on inactive objects) out of the
    /// hook lists, so passes walk only what runs.
    void dropIdleFromHooks();
    bool runsThisFrame(const Component& c) const;
    void endOfFrame();
    void buildScene(int index);
    void flushDestroyed();
    void markDestroyed(GameObject& object);

    TimeState time_;
    Input input_;
    Random random_;
    std::unique_ptr<Simulation> simulation_;
    FrameRenderer* renderer_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Per-hook callers in registration order: only components whose class may override the hook.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> unstarted_; // enabled and not started yet, in registration order
    /// The hook pass under way: its list, the index it goes on at, where it stops, and the registration
    /// serial of the component it is at.
    struct HookPass {
        std::vector<Component*>* list = nullptr;
        std::size_t next = 0;
        std::size_t end = 0;
        std::uint64_t cursor = 0;
    } pass_;
    bool hooksIdle_ = false; // some listed component may be idle
    std::uint64_t nextComponentSerial_ = 1;
    bool hooksSkipped_ = false;
    AwakeBatch awakeBatch_;
    ParentQueue parentQueue_;
    std::vector<GameObject*> destroyedObjects_;
    SequenceRunner sequences_;
    std::vector<std::function<void()>> frameTasks_;
    std::map<int, SceneBuilder> scenes_;
    std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t uiGeneration_ = 0;
    std::uint64_t seed_;
    std::uint64_t streamsMade_ = 0;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    bool paused_ = false;
    bool pauseWanted_ = false;
};

template <class T> T* Engine::findObjectOfType(bool includeInactive) const {
    for (Component* c : components_) {
        if (!c->alive()) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

} // namespace engine
