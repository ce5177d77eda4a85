/*
 * Pins down the order in which the engine calls component hooks, and what lookups, weak
 * references, prefabs and transforms give as objects come and go. Probe components append each
 * hook to one global log; a test drives a fresh engine with fixed frames and compares the whole
 * log with an expected list. A missing, extra or swapped call therefore fails. The later lifecycle
 * tests change components in the middle of an update pass, where the outcome depends on whether
 * the engine has already passed their place in creation order.
 */
#include "engine/core/Engine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;

// Shared by the whole test program, so a test that compares it clears it first. Comparisons are
// made while the engine is still alive, which keeps whatever its destruction logs out of the
// result.
std::vector<std::string> g_log;

/// Records every hook it receives as "<name>.<hook>".
class Probe : public engine::Component {
public:
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    // Optional action that runs inside the update pass, after the update itself was logged. Tests
    // use it to destroy or enable other objects in mid-pass.
    std::function<void(Probe&)> onUpdate;

protected:
    void awake() override { g_log.push_back(name + ".awake"); }
    void onEnable() override { g_log.push_back(name + ".enable"); }
    void start() override { g_log.push_back(name + ".start"); }
    void update() override {
        g_log.push_back(name + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void fixedUpdate() override { g_log.push_back(name + ".fixed"); }
    void lateUpdate() override { g_log.push_back(name + ".late"); }
    void onDisable() override { g_log.push_back(name + ".disable"); }
    void onDestroy() override { g_log.push_back(name + ".destroy"); }
};

constexpr float kFrame = 0.02f; // exactly one fixed step per frame

// One scenario: run drives a new engine, and expected is the complete log afterwards. The title
// appears only in the failure message.
struct LifecycleCase {
    const char* title;
    std::function<void(Engine&)> run;
    std::vector<std::string> expected;
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, HooksRunInOrder) {
    g_log.clear();
    Engine engine;
    GetParam().run(engine);
    EXPECT_EQ(g_log, GetParam().expected) << GetParam().title;
}

const LifecycleCase kCases[] = {
    {"scene build: awake and enable after the whole scene exists, in creation order",
     [](Engine& e) {
         // Within a scene build the hooks are held back until the builder returns, so both "built"
         // entries come before the first awake. Start is not a pass of its own: it runs just
         // before the component's first frame hook, which is why a.fixed comes before b.start.
         e.registerScene(0, [](Engine& en) {
             GameObject& a = en.createObject("a");
             a.addComponent<Probe>("a");
             g_log.push_back("built a");
             GameObject& b = en.createObject("b");
             b.addComponent<Probe>("b");
             g_log.push_back("built b");
         });
         e.loadSceneNow(0);
         e.frame(kFrame);
     },
     {"built a", "built b", "a.awake", "a.enable", "b.awake", "b.enable", "a.start", "a.fixed", "b.start",
      "b.fixed", "a.update", "b.update", "a.late", "b.late"}},
    {"created inactive: awake waits for the first activation",
     [](Engine& e) {
         GameObject& a = e.createObject("a");
         // Switched off before the component is added, so adding it calls nothing, and the first
         // frame leaves no entry either.
         a.setActive(false);
         a.addComponent<Probe>("a");
         e.frame(kFrame);
         g_log.push_back("activate");
         a.setActive(true);
         e.frame(kFrame);
     },
     {"activate", "a.awake", "a.enable", "a.start", "a.fixed", "a.update", "a.late"}},
    {"disable and enable a component: no frame hooks while off, start only once",
     [](Engine& e) {
         GameObject& a = e.createObject("a");
         // Outside a scene build or batch, adding a component to an active object runs awake and
         // enable at once.
         auto& p = a.addComponent<Probe>("a");
         e.frame(kFrame);
         p.setEnabled(false);
         e.frame(kFrame);
         // Enabling again repeats only onEnable; awake and start belong to the first time. The
         // frame in between adds nothing beyond the disable entry.
         p.setEnabled(true);
         e.frame(kFrame);
     },
     {"a.awake", "a.enable", "a.start", "a.fixed", "a.update", "a.late", "a.disable", "a.enable", "a.fixed",
      "a.update", "a.late"}},
    {"deactivating a parent disables the children's components",
     [](Engine& e) {
         GameObject& parent = e.createObject("p");
         GameObject& child = e.createObject("c", &parent);
         child.addComponent<Probe>("c");
         // The child's own switch is never touched; it follows its parent. No frame runs here, so
         // there is no start.
         parent.setActive(false);
         parent.setActive(true);
     },
     {"c.awake", "c.enable", "c.disable", "c.enable"}},
    {"destroy during update: no more hooks, end-of-life hooks at the end of the frame",
     [](Engine& e) {
         GameObject& a = e.createObject("a");
         GameObject& b = e.createObject("b");
         // A weak reference, because the action runs again in the second frame, when the object is
         // gone. It then gives null and destroy is not called twice.
         engine::Ref<GameObject> target(&b);
         a.addComponent<Probe>("a").onUpdate = [&e, target](Probe&) {
             if (GameObject* t = target.get()) e.destroy(*t);
         };
         // Created after a, so its turn in the update pass comes after the destroy: it has had
         // start and fixedUpdate but gets no update or lateUpdate.
         b.addComponent<Probe>("b");
         e.frame(kFrame);
         e.frame(kFrame);
     },
     {"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "a.fixed", "b.start", "b.fixed", "a.update",
      "a.late", "b.disable", "b.destroy", "a.fixed", "a.update", "a.late"}},
    {"scene reload keeps a dontDestroyOnLoad object and rebuilds the rest",
     [](Engine& e) {
         e.registerScene(1, [](Engine& en) { en.createObject("s").addComponent<Probe>("s"); });
         GameObject& keep = e.createObject("keep");
         keep.addComponent<Probe>("keep");
         e.dontDestroyOnLoad(keep);
         e.loadSceneNow(1);
         // Only a request. The current frame runs to its end with the old scene, and the reload
         // follows after lateUpdate. This is why "requested" is logged well before s.disable.
         e.loadScene(1);
         g_log.push_back("requested");
         e.frame(kFrame);
     },
     {"keep.awake", "keep.enable", "s.awake", "s.enable", "requested", "keep.start", "keep.fixed", "s.start",
      "s.fixed", "keep.update", "s.update", "keep.late", "s.late", "s.disable", "s.destroy", "s.awake",
      "s.enable"}},
};

INSTANTIATE_TEST_SUITE_P(Engine, Lifecycle, ::testing::ValuesIn(kCases));

/// Overrides only `start`: the engine learns that it leaves the frame hooks empty.
class StartsOnly : public engine::Component {
public:
    explicit StartsOnly(std::string n) : name(std::move(n)) {}
    std::string name;

protected:
    void start() override { g_log.push_back(name + ".start"); }
};

/// Overrides `update` through a base class of its own.
class UpdatesViaBase : public engine::Component {
protected:
    void update() override { g_log.push_back("base.update"); }
};
// Declares no hook itself. A check that looked only at the class's own members would wrongly treat
// its update as empty.
class InheritsUpdate : public UpdatesViaBase {};

TEST(Lifecycle, ClassesThatLeaveHooksEmptyStillStartInCreationOrder) {
    g_log.clear();
    Engine engine;
    GameObject& o = engine.createObject("o");
    o.addComponent<Probe>("a");
    o.addComponent<StartsOnly>("s1");
    o.addComponent<InheritsUpdate>();
    // Stands after the components with empty hooks, to show that skipping those does not disturb
    // the order of the others.
    o.addComponent<Probe>("c");
    engine.frame(kFrame);
    engine.frame(kFrame);
    // A later one of a class already known to leave every frame hook empty, between two that do not.
    o.addComponent<Probe>("d");
    o.addComponent<StartsOnly>("s2");
    o.addComponent<Probe>("e");
    // Drops the awake and enable entries of the three new components too, leaving just the next
    // frame to compare.
    g_log.clear();
    engine.frame(kFrame);
    const std::vector<std::string> expected{
        "a.fixed",     "c.fixed",  "d.start",  "d.fixed",  "s2.start", "e.start", "e.fixed", "a.update",
        "base.update", "c.update", "d.update", "e.update", "a.late",   "c.late",  "d.late",  "e.late"};
    EXPECT_EQ(g_log, expected);
}

// StartsOnly has no fixedUpdate, yet its start must fall between a.fixed and b.start, at its place
// in creation order, and not before or after the whole pass.
TEST(Lifecycle, StartRunsWhereAWalkOverEveryComponentWouldRunIt) {
    g_log.clear();
    Engine engine;
    GameObject& o = engine.createObject("o");
    o.addComponent<Probe>("a");
    o.addComponent<StartsOnly>("s");
    o.addComponent<Probe>("b");
    engine.frame(kFrame);
    const std::vector<std::string> expected{"a.awake",  "a.enable", "b.awake", "b.enable", "a.start",
                                            "a.fixed",  "s.start",  "b.start", "b.fixed",  "a.update",
                                            "b.update", "a.late",   "b.late"};
    EXPECT_EQ(g_log, expected);
}

// Both objects wake up while active and are switched off before their first start. The update of a
// then activates one that lies behind the current position and one that lies ahead.
TEST(Lifecycle, ActivatedDuringUpdateStartsInThatPassOnlyWhenItComesLater) {
    g_log.clear();
    Engine engine;
    GameObject& before = engine.createObject("before");
    before.addComponent<Probe>("b");
    before.setActive(false);
    GameObject& a = engine.createObject("a");
    a.addComponent<Probe>("a").onUpdate = [&](Probe& self) {
        // Limits the action to the second frame. The counter still reads 0 during the first.
        if (engine.timeState().frameCount != 1) return;
        before.setActive(true);
        // find() sees only active objects, so the inactive child is reached through its holder,
        // which stayed active.
        self.engine().find("after-holder")->child(0).setActive(true);
    };
    GameObject& holder = engine.createObject("after-holder");
    GameObject& after = engine.createObject("after", &holder);
    after.addComponent<Probe>("c");
    after.setActive(false);
    engine.frame(kFrame);
    g_log.clear();
    engine.frame(kFrame);
    // c lies ahead and gets start, update and lateUpdate in this same frame. b was already passed,
    // so it is enabled but gets no start, and without a start no lateUpdate either.
    const std::vector<std::string> expected{"a.fixed", "a.update", "b.enable", "c.enable",
                                            "c.start", "c.update", "a.late",   "c.late"};
    EXPECT_EQ(g_log, expected);
    g_log.clear();
    engine.frame(kFrame);
    // The start that b missed comes first in the next frame, as b was created before the others.
    EXPECT_EQ(g_log.front(), "b.start");
}

TEST(Lifecycle, SwitchedOffForAWhileAndBackDuringUpdateRunsWhereTheWalkIs) {
    // Idle components leave the hook lists between frames, and those switched off before their start leave
    // the waiting starts too; coming back mid-pass must not change who runs or starts.
    g_log.clear();
    Engine engine;
    Probe& b = engine.createObject("before").addComponent<Probe>("b");
    Probe& e = engine.createObject("before, never started").addComponent<Probe>("e");
    Probe& a = engine.createObject("a").addComponent<Probe>("a");
    Probe& c = engine.createObject("after").addComponent<Probe>("c");
    Probe& f = engine.createObject("after, never started").addComponent<Probe>("f");
    GameObject& holder = engine.createObject("holder");
    engine.createObject("child", &holder).addComponent<Probe>("d");
    // Switched off before a first frame, so these two have woken up but not started. b, c and d do
    // start in the frame below and are switched off afterwards.
    e.setEnabled(false);
    f.setEnabled(false);
    engine.frame(kFrame);
    b.setEnabled(false);
    c.setEnabled(false);
    holder.setActive(false);
    engine.frame(kFrame);
    engine.frame(kFrame);
    a.onUpdate = [&](Probe&) {
        b.setEnabled(true);
        c.setEnabled(true);
        holder.setActive(true);
        e.setEnabled(true);
        f.setEnabled(true);
    };
    g_log.clear();
    engine.frame(kFrame);
    // The enable entries follow the order of the calls above; the hooks follow creation order: b,
    // e, a, c, f, d. b was passed but has started before, so it still gets lateUpdate. e was
    // passed and never started, so it gets nothing yet. f lies ahead and starts just before its
    // update.
    const std::vector<std::string> expected{
        "a.fixed", "a.update", "b.enable", "c.enable", "d.enable", "e.enable", "f.enable", "c.update",
        "f.start", "f.update", "d.update", "b.late",   "a.late",   "c.late",   "f.late",   "d.late"};
    EXPECT_EQ(g_log, expected);
    // The action has done its work; without it the next frame shows the plain order.
    a.onUpdate = nullptr;
    g_log.clear();
    engine.frame(kFrame);
    // Back to the full walk in creation order, with e starting in the fixed pass just before its
    // first fixedUpdate.
    const std::vector<std::string> next{"b.fixed",  "e.start",  "e.fixed",  "a.fixed",  "c.fixed",
                                        "f.fixed",  "d.fixed",  "b.update", "e.update", "a.update",
                                        "c.update", "f.update", "d.update", "b.late",   "e.late",
                                        "a.late",   "c.late",   "f.late",   "d.late"};
    EXPECT_EQ(g_log, next);
}

TEST(Lifecycle, BatchLetsComponentsFindEachOtherInAwake) {
    struct Needs : engine::Component {
        bool found = false;
        // Looks for a component that is added after this one, so the result depends on awake being
        // delayed.
        void awake() override { found = gameObject().getComponent<Probe>() != nullptr; }
    };
    g_log.clear();
    Engine engine;
    Needs* needs = nullptr;
    // Awake waits until the function returns. Without the batch, it would run inside the first
    // addComponent, before the Probe exists, and found would stay false.
    engine.batch([&] {
        GameObject& o = engine.createObject("o");
        needs = &o.addComponent<Needs>();
        o.addComponent<Probe>("p");
    });
    EXPECT_TRUE(needs->found);
}

TEST(WeakRefs, NullAfterDestroyAndAfterSceneReload) {
    Engine engine;
    engine.registerScene(0, [](Engine& e) { e.createObject("thing").addComponent<Probe>("t"); });
    engine.loadSceneNow(0);
    GameObject* thing = engine.find("thing");
    ASSERT_NE(thing, nullptr);
    engine::Ref<GameObject> ref(thing);
    engine::Ref<Probe> probe(thing->getComponent<Probe>());
    EXPECT_TRUE(ref);
    engine.loadScene(0);
    // Carries out the requested reload at its end, which destroys the old object and its component
    // and so empties both references.
    engine.frame(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    // A new object with the same name. The old references do not attach to it.
    GameObject* fresh = engine.find("thing");
    ASSERT_NE(fresh, nullptr);
    engine::Ref<GameObject> freshRef(fresh);
    engine.destroy(*fresh);
    // Gone at once, before the end-of-frame free.
    EXPECT_FALSE(freshRef);
    EXPECT_EQ(engine.find("thing"), nullptr);
    engine.frame(kFrame);
    EXPECT_FALSE(freshRef);
}

// An object counts as active only if its parents are, so switching off the parent hides the child
// as well, without touching the child itself.
TEST(Lookups, TagNameAndTypeSeeOnlyActiveObjects) {
    Engine engine;
    GameObject& a = engine.createObject("a");
    a.setTag("SM");
    GameObject& child = engine.createObject("kid", &a);
    child.addComponent<Probe>("kid");
    EXPECT_EQ(engine.findWithTag("SM"), &a);
    EXPECT_EQ(a.getComponentInChildren<Probe>(), child.getComponent<Probe>());
    EXPECT_EQ(a.findChild("kid"), &child);
    a.setActive(false);
    EXPECT_EQ(engine.findWithTag("SM"), nullptr);
    EXPECT_EQ(engine.find("kid"), nullptr);
    EXPECT_EQ(a.getComponentInChildren<Probe>(), nullptr);
    // The argument true includes inactive objects, here and in findObjectOfType below.
    EXPECT_EQ(a.getComponentsInChildren<Probe>(true).size(), 1u);
    EXPECT_EQ(engine.findObjectOfType<Probe>(true), child.getComponent<Probe>());
}

TEST(Prefabs, InstantiateBuildsACopyAtAPosition) {
    g_log.clear();
    Engine engine;
    // The function builds a new object on each call and returns it; instantiate then puts it at
    // the given position.
    engine.registerPrefab("coin", [](Engine& e) -> GameObject& {
        GameObject& c = e.createObject("coin");
        c.setTag("coin");
        c.addComponent<Probe>("coin");
        return c;
    });
    GameObject& one = engine.instantiate("coin", {3.0f, 4.0f});
    GameObject& two = engine.instantiate("coin", {5.0f, 6.0f});
    EXPECT_NE(&one, &two);
    EXPECT_FLOAT_EQ(two.transform().position().x, 5.0f);
    EXPECT_EQ(engine.findGameObjectsWithTag("coin").size(), 2u);
    // Each copy finishes awake and enable before instantiate returns, so the pairs do not
    // interleave.
    EXPECT_EQ(g_log, (std::vector<std::string>{"coin.awake", "coin.enable", "coin.awake", "coin.enable"}));
}

TEST(Transforms, WorldPoseComposesParentToChild) {
    Engine engine;
    GameObject& parent = engine.createObject("p");
    GameObject& child = engine.createObject("c", &parent);
    parent.transform().setPosition({10.0f, 0.0f});
    parent.transform().setRotation(90.0f);
    parent.transform().setLocalScale({2.0f, 2.0f});
    child.transform().setLocalPosition({1.0f, 0.0f});
    // Scale, then rotation, then offset: the local (1, 0) becomes (2, 0), turned by 90 degrees (0,
    // 2), and moved by the parent (10, 2).
    engine::Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 10.0f, 1e-5f);
    EXPECT_NEAR(w.y, 2.0f, 1e-5f);
    // The same way backwards: the offset from the parent is (0, -4), turned back by 90 degrees
    // (-4, 0), and divided by the scale of 2 gives a local x of -2.
    child.transform().setPosition({10.0f, -4.0f});
    EXPECT_NEAR(child.transform().localPosition().x, -2.0f, 1e-5f);
    // A direction takes the parent's rotation but not its scale, so its length stays 1.
    EXPECT_NEAR(child.transform().right().y, 1.0f, 1e-5f);
}

} // namespace
