#include "engine/core/Engine.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;

/// Logs its activation hooks and runs what a case gives it from them.
class Mover : public engine::Component {
public:
    Mover(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::function<void()> whenEnabled;
    std::function<void()> whenDisabled;
    std::function<void()> whenDestroyed;

protected:
    void onEnable() override {
        log_.push_back(name_ + ".enable");
        if (whenEnabled) whenEnabled();
    }
    void onDisable() override {
        log_.push_back(name_ + ".disable");
        if (whenDisabled) whenDisabled();
    }
    void onDestroy() override {
        log_.push_back(name_ + ".destroy");
        if (whenDestroyed) whenDestroyed();
    }
    void update() override { log_.push_back(name_ + ".update"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

/// Every live object is active in the hierarchy exactly when it and its parent are, and its parent lists it
/// once.
void expectConsistent(const Engine& e) {
    for (const auto& o : e.objects()) {
        if (!o->alive()) continue;
        const GameObject* p = o->parent();
        const bool parentActive = p ? p->activeInHierarchy() : true;
        EXPECT_EQ(o->activeInHierarchy(), o->activeSelf() && parentActive) << o->name();
        if (p) {
            EXPECT_EQ(std::count(p->children().begin(), p->children().end(), o.get()), 1) << o->name();
        }
    }
}

/// A parent "p" with children "a", "b", "c" (each with a Mover), and an active root "r" and an inactive
/// holder "h" to move them to.
struct Tree {
    std::vector<std::string> log; // before the engine: its teardown still logs
    Engine e;
    GameObject& p = e.createObject("p");
    GameObject& a = e.createObject("a", &p);
    GameObject& b = e.createObject("b", &p);
    GameObject& c = e.createObject("c", &p);
    GameObject& r = e.createObject("r");
    GameObject& h = e.createObject("h");
    Mover& ma = a.addComponent<Mover>(log, "a");
    Mover& mb = b.addComponent<Mover>(log, "b");
    Mover& mc = c.addComponent<Mover>(log, "c");
    std::array<engine::Ref<Mover>, 3> movers{ma, mb, mc}; // a case may free them

    Tree() {
        h.setActive(false);
        log.clear();
    }
    // The engine's teardown runs onDisable again: the cases' hooks are not for it.
    ~Tree() {
        for (const auto& m : movers) {
            if (Mover* live = m.get()) live->whenEnabled = live->whenDisabled = live->whenDestroyed = nullptr;
        }
    }
    std::vector<GameObject*> kids() const { return p.children(); }
};

struct StructuralChanges : ::testing::Test, Tree {};

TEST_F(StructuralChanges, AChildThatLeavesInOnDisableIsMovedWhenTheSwitchEndsAndComesBackOn) {
    ma.whenDisabled = [&] {
        a.setParent(&r);
        EXPECT_EQ(a.parent(), &p) << "moved under the walk";
    };
    p.setActive(false);
    EXPECT_EQ(a.parent(), &r);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_EQ(kids(), (std::vector<GameObject*>{&b, &c}));
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "b.disable", "c.disable", "a.enable"}));
    expectConsistent(e);
}

TEST_F(StructuralChanges, ASiblingMovedOutAheadOfTheWalkIsStillSwitchedAndNobodyIsSkipped) {
    p.setActive(false);
    log.clear();
    // a moves b away while the walk is at a: b and c must still be reached.
    ma.whenEnabled = [&] { b.setParent(&h); };
    p.setActive(true);
    EXPECT_EQ(b.parent(), &h);
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(c.activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"a.enable", "b.enable", "c.enable", "b.disable"}));
    expectConsistent(e);
}

TEST_F(StructuralChanges, MovesAskedFromTheMovesOwnHooksRunInTheOrderAsked) {
    // Each move's hooks ask for the next; all end where the last ask put them, one walk after another.
    ma.whenDisabled = [&] { a.setParent(&r); };
    ma.whenEnabled = [&] {
        b.setParent(&h);
        c.setParent(&r, true);
    };
    p.setActive(false);
    EXPECT_EQ(a.parent(), &r);
    EXPECT_EQ(b.parent(), &h);
    EXPECT_EQ(c.parent(), &r);
    EXPECT_TRUE(kids().empty());
    EXPECT_TRUE(c.activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "b.disable", "c.disable", "a.enable", "c.enable"}));
    expectConsistent(e);
}

TEST_F(StructuralChanges, AHookThatSwitchesTheParentBackLeavesTheRestOfTheWalkInStep) {
    p.setActive(false);
    log.clear();
    ma.whenEnabled = [&] { p.setActive(false); };
    p.setActive(true);
    EXPECT_FALSE(p.activeInHierarchy());
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"a.enable", "a.disable"}));
    expectConsistent(e);
}

TEST_F(StructuralChanges, ChildrenAddedDuringTheWalkTakeTheParentsState) {
    p.setActive(false);
    log.clear();
    // Enough new children that the list grows its storage under the walk.
    ma.whenEnabled = [&] {
        for (int i = 0; i < 40; ++i) e.createObject("new", &p);
    };
    p.setActive(true);
    ASSERT_EQ(kids().size(), 43u);
    EXPECT_TRUE(kids().back()->activeInHierarchy());
    expectConsistent(e);
}

TEST_F(StructuralChanges, AChildMovedOutOfADestroyedParentIsStillDestroyed) {
    // At the end of the frame the child is already gone: its move does nothing and its end-of-life hooks run.
    ma.whenDisabled = [&] { a.setParent(&r); };
    e.destroy(p);
    e.frame(0.02f);
    EXPECT_TRUE(r.children().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"c.disable", "c.destroy", "b.disable", "b.destroy", "a.disable",
                                             "a.destroy"}));
    for (const auto& o : e.objects()) EXPECT_NE(o->name(), "a");
    expectConsistent(e);
}

TEST_F(StructuralChanges, AComponentAddedToADyingObjectIsGoneWithIt) {
    // The one added from onDestroy never runs and is freed with its object; later frames do not reach it.
    ma.whenDestroyed = [&] { a.addComponent<Mover>(log, "late"); };
    e.destroy(a);
    e.frame(0.02f);
    e.frame(0.02f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.destroy"), 1);
    for (const std::string& line : log) EXPECT_EQ(line.rfind("late", 0), std::string::npos) << line;
    EXPECT_EQ(kids(), (std::vector<GameObject*>{&b, &c}));
}

struct RefusedMove {
    const char* title;
    std::function<void(Tree&)> move;
};

TEST(ReparentRefused, MovesThatWouldBreakTheTreeChangeNothing) {
    const RefusedMove kMoves[] = {
        {"under itself", [](Tree& f) { f.p.setParent(&f.p); }},
        {"under its own child", [](Tree& f) { f.p.setParent(&f.a); }},
        {"under its own grandchild",
         [](Tree& f) {
             GameObject& g = f.e.createObject("g", &f.a);
             f.p.setParent(&g);
         }},
        {"under a destroyed parent",
         [](Tree& f) {
             f.e.destroy(f.r);
             f.a.setParent(&f.r);
         }},
        {"a destroyed object",
         [](Tree& f) {
             f.e.destroy(f.a);
             f.a.setParent(&f.r);
         }},
    };
    for (const RefusedMove& m : kMoves) {
        Tree f;
        m.move(f);
        EXPECT_EQ(f.p.parent(), nullptr) << m.title;
        EXPECT_EQ(f.a.parent(), &f.p) << m.title;
        EXPECT_TRUE(f.r.children().empty()) << m.title;
        expectConsistent(f.e);
        f.e.frame(0.02f); // frees what the case destroyed
    }
}

} // namespace
