#include "engine/core/Engine.hpp"

#include "engine/core/CurrentInstance.hpp"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {
/// Which frame hooks each class leaves empty, learnt the first time one of them is called: later components
/// of the class never join those lists.
std::uint8_t& skippedHooksOf(const Component& c) {
    static std::unordered_map<std::type_index, std::uint8_t> skipped;
    return skipped[std::type_index(typeid(c))];
}

// Engines may die in any order (a test fixture's members, a second engine in one process).
LiveInstances<Engine>& liveEngines() {
    static LiveInstances<Engine> engines;
    return engines;
}
} // namespace

Engine::Engine(std::uint64_t seed) : random_(seed), seed_(seed) {
    liveEngines().add(*this);
}

Engine::~Engine() {
    for (auto& o : objects_) {
        if (o->alive() && !o->parent_) destroy(*o);
    }
    flushDestroyed();
    sequences_.clear();
    simulation_.reset();
    liveEngines().remove(*this);
}

Engine& Engine::current() {
    Engine* e = currentOrNull();
    if (!e) {
        std::fputs("engine: no engine is running\n", stderr);
        std::abort();
    }
    return *e;
}

Engine* Engine::currentOrNull() {
    return liveEngines().newest();
}

void Engine::setSimulation(std::unique_ptr<Simulation> simulation) {
    assert(!simulation_ && "engine: a second simulation");
    simulation_ = std::move(simulation);
}

std::uint64_t Engine::nextStreamSeed() {
    std::uint64_t state = seed_ ^ (0xD1B54A32D192ED03ull * ++streamsMade_);
    return splitmix64(state);
}

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    ref.serial_ = nextSerial_++;
    objects_.push_back(std::move(obj));
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return ref;
}

void Engine::registerComponent(Component& c) {
    c.serial_ = nextComponentSerial_++;
    components_.push_back(&c);
    const std::uint8_t skipped = skippedHooksOf(c);
    c.skippedHooks_ = skipped;
    if (!(skipped & kFixedUpdateHook)) fixedUpdaters_.push_back(&c);
    if (!(skipped & kUpdateHook)) updaters_.push_back(&c);
    if (!(skipped & kLateUpdateHook)) lateUpdaters_.push_back(&c);
    c.hooksListed_ = static_cast<std::uint8_t>(~skipped & (kFixedUpdateHook | kUpdateHook | kLateUpdateHook));
    hooksIdle_ = true; // not alive until it is enabled on an active object
}

void Engine::relistHooks(Component& c) {
    auto relist = [&](std::vector<Component*>& list, std::uint8_t bit) {
        if ((c.skippedHooks_ & bit) || (c.hooksListed_ & bit)) return;
        auto at =
            std::upper_bound(list.begin(), list.end(), c.serial_,
                             [](std::uint64_t serial, const Component* o) { return serial < o->serial_; });
        list.insert(at, &c);
        c.hooksListed_ |= bit;
        if (pass_.list == &list) {
            // Behind the walk's place it counts as passed, as it was while idle; ahead, the walk reaches it.
            if (c.serial_ < pass_.cursor) ++pass_.next;
            ++pass_.end;
        }
    };
    relist(fixedUpdaters_, kFixedUpdateHook);
    relist(updaters_, kUpdateHook);
    relist(lateUpdaters_, kLateUpdateHook);
}

void Engine::dropIdleFromHooks() {
    if (!hooksIdle_) return;
    hooksIdle_ = false;
    auto drop = [](std::vector<Component*>& list, std::uint8_t bit) {
        std::erase_if(list, [bit](Component* c) {
            if (c->live_ || !c->alive()) return false;
            c->hooksListed_ &= static_cast<std::uint8_t>(~bit);
            return true;
        });
    };
    drop(fixedUpdaters_, kFixedUpdateHook);
    drop(updaters_, kUpdateHook);
    drop(lateUpdaters_, kLateUpdateHook);
    // Switched off before their start: every pass would step over them; enabling queues them again.
    std::erase_if(unstarted_, [](Component* c) {
        if (c->live_ || !c->alive()) return false;
        c->startQueued_ = false;
        return true;
    });
}

void Engine::queueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    auto at = std::upper_bound(unstarted_.begin(), unstarted_.end(), c.serial_,
                               [](std::uint64_t serial, const Component* o) { return serial < o->serial_; });
    unstarted_.insert(at, &c);
}

void Engine::learnSkippedHook(const Component& c, std::uint8_t hook) {
    skippedHooksOf(c) |= hook;
    hooksSkipped_ = true;
}

void Engine::dropSkippedHooks() {
    if (!hooksSkipped_) return;
    hooksSkipped_ = false;
    // By class: components registered before their class was learnt go too.
    for (Component* c : components_) c->skippedHooks_ |= skippedHooksOf(*c);
    auto drop = [](std::vector<Component*>& callers, std::uint8_t bit) {
        std::erase_if(callers, [bit](Component* c) {
            if (!(c->skippedHooks_ & bit)) return false;
            c->hooksListed_ &= static_cast<std::uint8_t>(~bit);
            return true;
        });
    };
    drop(fixedUpdaters_, kFixedUpdateHook);
    drop(updaters_, kUpdateHook);
    drop(lateUpdaters_, kLateUpdateHook);
}

void Engine::markDestroyed(GameObject& object) {
    for (GameObject* ch : object.children_) {
        if (ch->alive()) markDestroyed(*ch);
    }
    for (auto& c : object.components_) {
        if (!c->alive()) continue;
        // Retired first, so the system hook can tell a destroy from a disable; colliders stop touching at
        // once.
        c->retire();
        c->systemOff();
    }
    if (object.inUi()) uiChanged();
    object.retire();
}

void Engine::destroy(GameObject& object) {
    if (!object.alive()) return;
    markDestroyed(object);
    destroyedObjects_.push_back(&object);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->dontDestroyOnLoad_ = true;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag_ == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->name_ == name && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

void Engine::registerScene(int index, SceneBuilder build) {
    scenes_[index] = std::move(build);
}

void Engine::loadScene(int index) {
    pendingScene_ = index;
}

void Engine::loadSceneNow(int index) {
    // Freeing objects while the frame walks them would leave it with dangling pointers.
    assert(!inFrame_ && "engine: loadSceneNow inside a frame; use loadScene");
    if (inFrame_) {
        loadScene(index);
        return;
    }
    buildScene(index);
}

void Engine::buildScene(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) throw std::out_of_range("engine: no scene " + std::to_string(index));
    for (auto& o : objects_) {
        if (o->alive() && !o->parent_ && !o->dontDestroyOnLoad_) destroy(*o);
    }
    flushDestroyed();
    if (simulation_) simulation_->renew();
    activeScene_ = index;
    SceneBuilder build = it->second; // the builder may register scenes itself
    batch([&] { build(*this); });
}

void Engine::registerPrefab(std::string name, PrefabBuilder build) {
    prefabs_[std::move(name)] = std::move(build);
}

bool Engine::hasPrefab(std::string_view name) const {
    return prefabs_.find(name) != prefabs_.end();
}

GameObject& Engine::instantiate(std::string_view prefab, Vec3 position, GameObject* parent) {
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end()) throw std::out_of_range("engine: no prefab " + std::string(prefab));
    GameObject* made = nullptr;
    batch([&] {
        made = &it->second(*this);
        // At once even inside an activation walk: a fresh root is in no children list a walk goes through.
        if (parent) made->reparent(parent, false);
        made->transform().setPosition(position);
    });
    return *made;
}

void Engine::frame(float dt) {
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        ~InFrame() { flag = false; }
    } inFrame(inFrame_);
    time_.beginFrame(dt, paused_);
    input_.snapshot();
    // The user interface takes its share before any gameplay hook reads the input.
    input_.runUiStep();
    // Only now: a press the UI step handled may note the clock as it stood before this frame's steps.
    time_.accumulator += time_.deltaTime;
    while (!paused_ && time_.takeFixedStep()) fixedStep();

    runStartedHook(updaters_, kUpdateHook, &Component::update);
    if (!paused_) sequences_.resume(time_);
    for (std::size_t i = 0; i < frameTasks_.size(); ++i) frameTasks_[i]();
    runLateUpdates();
    if (renderer_) renderer_->render(*this);
    const bool gameFrame = !paused_;
    endOfFrame();
    if (gameFrame) ++time_.frameCount;
}

bool Engine::runsThisFrame(const Component& c) const {
    return c.runsFrameHooks() && (!paused_ || c.runsWhilePaused());
}

void Engine::setPaused(bool paused) {
    pauseWanted_ = paused;
    if (!inFrame_) paused_ = paused;
}

void Engine::runStartedHook(std::vector<Component*>& callers, std::uint8_t bit, void (Component::*hook)()) {
    // Components added during the pass wait for the next one; `start` runs right before a first hook. The
    // callers and the unstarted are merged in registration order, so each component's `start` comes where
    // a walk over every component would have run it; one enabled behind the walk's place waits too.
    const std::uint64_t bound = nextComponentSerial_;
    pass_ = {&callers, 0, callers.size(), 0};
    std::size_t u = 0;
    std::uint64_t reached = 0;
    bool startedAny = false;
    for (;;) {
        Component* s = u < unstarted_.size() && unstarted_[u]->serial_ < bound ? unstarted_[u] : nullptr;
        Component* c = pass_.next < pass_.end ? callers[pass_.next] : nullptr;
        if (!s && !c) break;
        if (s && (!c || s->serial_ <= c->serial_)) {
            ++u;
            if (s->serial_ < reached || s->started_ || !runsThisFrame(*s)) continue;
            reached = s->serial_;
            pass_.cursor = s->serial_;
            s->runStart();
            startedAny = true;
            if (s != c) continue;
        }
        ++pass_.next;
        reached = c->serial_;
        pass_.cursor = c->serial_;
        if (c->started_ && runsThisFrame(*c) && !(c->skippedHooks_ & bit)) (c->*hook)();
    }
    pass_ = {};
    if (startedAny) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Engine::runLateUpdates() {
    pass_ = {&lateUpdaters_, 0, lateUpdaters_.size(), 0};
    while (pass_.next < pass_.end) {
        Component* c = lateUpdaters_[pass_.next++];
        pass_.cursor = c->serial_;
        if (runsThisFrame(*c) && c->started_ && !(c->skippedHooks_ & kLateUpdateHook)) c->lateUpdate();
    }
    pass_ = {};
}

void Engine::fixedStep() {
    time_.inFixedStep = true;
    // Colliders added since the last step get their fixtures first, so the bodies have their mass.
    if (simulation_) simulation_->attachPending();
    runStartedHook(fixedUpdaters_, kFixedUpdateHook, &Component::fixedUpdate);
    if (simulation_) simulation_->step(time_.fixedDeltaTime);
    time_.inFixedStep = false;
}

void Engine::applicationPause(bool paused) {
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->alive() && c->gameObject().activeInHierarchy()) c->onApplicationPause(paused);
    }
}

void Engine::endOfFrame() {
    dropSkippedHooks();
    dropIdleFromHooks();
    flushDestroyed();
    if (pendingScene_ >= 0) {
        int scene = pendingScene_;
        pendingScene_ = -1;
        buildScene(scene);
    }
    // Last, so that whatever the destroyed objects asked on their way out counts too.
    paused_ = pauseWanted_;
}

void Engine::flushDestroyed() {
    if (simulation_) simulation_->flushEvents();
    if (destroyedObjects_.empty()) return;
    // End-of-life hooks may destroy more, so drain until nothing is left, and add components (an index loop).
    while (!destroyedObjects_.empty()) {
        std::vector<GameObject*> objs;
        objs.swap(destroyedObjects_);
        for (GameObject* o : objs) {
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                for (std::size_t i = 0; i < g->components_.size(); ++i) g->components_[i]->runDestroy();
                for (GameObject* ch : g->children_) stack.push_back(ch);
            }
            if (o->parent_ && o->parent_->alive()) {
                auto& sib = o->parent_->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            }
        }
        if (simulation_) simulation_->flushEvents();
    }
    // Free: drop the component list's pointers first, then the objects that own them.
    auto dead = [](const Component* c) { return !c->alive(); };
    std::erase_if(components_, dead);
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(unstarted_, dead);
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->alive(); }),
        objects_.end());
    // Sequences of freed owners must not outlive them.
    sequences_.dropOrphans();
}

} // namespace engine
