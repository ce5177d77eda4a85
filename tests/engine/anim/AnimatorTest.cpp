/*
 * Checks the animator by stepping an engine in exact eighths of a second and reading the poses,
 * state names and event calls that result. States hold tweens for position, scale and colour;
 * time, play and triggers move the animator between states, and events run callbacks at set
 * moments of a state. Most expected values follow from frames times 0.125 s. The fixture gives
 * every test a new engine with one animated object, and tests add their states before the first
 * frame.
 */
#include "engine/anim/Animator.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Animator;
using engine::Ease;
using engine::Vec2;
using engine::Vec3;

// A power of two, so state times add up exactly.
constexpr float kFrame = 0.125f;

/// Counts its calls, to be the target of animation events.
struct Listener : engine::Component {
    // Dies with the component, so a test that destroys the listener counts through the outside
    // pointer instead.
    int calls = 0;
    int* outside = nullptr; // survives the listener
    void hit() {
        ++calls;
        if (outside) ++*outside;
    }
};

// The members initialise in the order written, each using the one before it: the engine makes the
// object, and the object gets the animator. Reordering them would use an engine that does not
// exist yet.
struct AnimatorFixture : ::testing::Test {
    engine::Engine engine{1};
    engine::GameObject* obj = &engine.createObject("animated");
    Animator* anim = &obj->addComponent<Animator>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    float x() const { return obj->transform().localPosition().x; }
};

TEST_F(AnimatorFixture, TweensFollowTheirEaseAndHoldOutsideTheirTime) {
    struct Case {
        Ease ease;
        float loop;
        int frame;
        float expected;
    };
    // 0 -> 8 over 1 s, starting 0.25 s into a 1.5 s state.
    const Case cases[] = {
        {Ease::Linear, false, 1, 0.0f},  {Ease::Linear, false, 2, 0.0f},    {Ease::Linear, false, 4, 2.0f},
        {Ease::Linear, false, 10, 8.0f}, {Ease::Linear, false, 40, 8.0f},   {Ease::InQuad, false, 6, 2.0f},
        {Ease::OutQuad, false, 6, 6.0f}, {Ease::InOutQuad, false, 4, 1.0f}, {Ease::Linear, true, 16, 2.0f},
    };
    // Each case needs its own engine so that state time starts at zero. Frame 4 is 0.5 s, 0.25 s
    // into the tween, so linear gives 8 * 0.25 = 2 and InOutQuad gives 8 * 2 * 0.25² = 1. In the
    // looping case, frame 16 is 2.0 s, which wraps at 1.5 s to 0.5 s and gives 2 again.
    for (const Case& c : cases) {
        engine::Engine e(1);
        auto& a = e.createObject("a").addComponent<Animator>();
        a.addState("move").position({0, 0, 0}, {8, 0, 1}, 0.25f, 1.0f, c.ease).length(1.5f).loop(c.loop);
        for (int i = 0; i < c.frame; ++i) e.frame(kFrame);
        EXPECT_FLOAT_EQ(a.transform().localPosition().x, c.expected)
            << "ease " << int(c.ease) << " loop " << c.loop << " after " << c.frame << " frames";
    }
}

TEST_F(AnimatorFixture, LatestStartedTweenRulesItsPropertyAndOthersAreIndependent) {
    // Two scale tweens share the property one after the other. No length is set, so the state
    // lasts until its last tween ends, at 1 s.
    anim->addState("pop")
        .scale({1, 1}, {2, 2}, 0.0f, 0.5f)
        .scale({2, 2}, {1, 3}, 0.5f, 0.5f)
        .position({0, 0, 0}, {0, 4, 0}, 0.0f, 1.0f);
    frames(2);
    EXPECT_EQ(obj->transform().localScale(), (Vec2{1.5f, 1.5f}));
    // Now at 0.75 s, halfway through the second scale tween: (2,2) to (1,3) gives (1.5, 2.5). The
    // position tween runs on its own time and is three quarters done.
    frames(4);
    EXPECT_EQ(obj->transform().localScale(), (Vec2{1.5f, 2.5f}));
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 3.0f);
    EXPECT_TRUE(!anim->finished());
    frames(2);
    EXPECT_TRUE(anim->finished());
    EXPECT_EQ(obj->transform().localScale(), (Vec2{1.0f, 3.0f}));
}

TEST_F(AnimatorFixture, PlayRestartsTheStateAndSpeedScalesTime) {
    anim->addState("idle");
    anim->addState("move").position({0, 0, 0}, {8, 0, 0}, 0.0f, 1.0f);
    frames(1);
    EXPECT_EQ(anim->currentState(), "idle") << "the first state plays by default";
    anim->play("move");
    frames(4);
    EXPECT_FLOAT_EQ(x(), 4.0f);
    anim->play("move");
    EXPECT_FLOAT_EQ(x(), 0.0f) << "restarting puts the first pose at once";
    frames(1);
    EXPECT_FLOAT_EQ(x(), 1.0f);
    anim->speed = 2.0f;
    // At speed 2 one frame counts as 0.25 s, which adds 2 to the earlier 1.
    frames(1);
    EXPECT_FLOAT_EQ(x(), 3.0f);
    // An unknown name is ignored and leaves the playing state as it was.
    anim->play("no such state");
    EXPECT_EQ(anim->currentState(), "move");
}

TEST_F(AnimatorFixture, TriggersFollowTheTransitionTable) {
    anim->addState("idle").loop();
    anim->addState("run").loop();
    anim->addState("hit").length(0.25f).next("idle");
    anim->addTransition("idle", "go", "run");
    // This entry names no source state, and the steps below use it from both idle and run.
    anim->addTransition("", "hurt", "hit");
    frames(1);
    struct Step {
        const char* trigger;
        const char* after;
    };
    // Triggers act at once, since no frame runs before the check. The "go" given during hit must
    // not be kept: three frames, 0.375 s, outlast the 0.25 s of hit, and the animator must then
    // rest in idle instead of going on to run.
    const Step steps[] = {
        {"hurt", "hit"},   {"go", "hit"}, // no way from hit to run
        {nullptr, "idle"},                // a finished one-shot moves on by itself
        {"go", "run"},     {"go", "run"}, {"hurt", "hit"},
    };
    for (const Step& s : steps) {
        if (s.trigger) {
            anim->setTrigger(s.trigger);
        } else {
            frames(3);
        }
        EXPECT_EQ(anim->currentState(), s.after) << (s.trigger ? s.trigger : "(time)");
    }
}

TEST_F(AnimatorFixture, EventsFireOncePerPassAtTheirMoment) {
    auto& listener = obj->addComponent<Listener>();
    std::vector<std::string> log;
    anim->addState("once").length(1.0f);
    anim->addState("cycle").length(0.5f).loop();
    anim->addEvent("once", 0.0f, [&] { log.push_back("start@" + std::to_string(anim->stateTime())); });
    anim->addEvent("once", 0.5f, listener, &Listener::hit);
    anim->addEvent("once", 1.0f, [&] { log.push_back("end"); });
    anim->addEvent("cycle", 0.25f, listener, &Listener::hit);

    frames(3);
    EXPECT_EQ(listener.calls, 0);
    frames(1);
    EXPECT_EQ(listener.calls, 1) << "fires in the frame that reaches its time";
    // Far past the state's end, the event placed exactly at its length has fired, and nothing has
    // fired twice.
    frames(20);
    EXPECT_EQ(listener.calls, 1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "end");

    anim->play("cycle");
    // The event falls at 0.25, 0.75 and 1.25 s, which raises the count from 1 to 4.
    frames(12); // 1.5 s: three passes
    EXPECT_EQ(listener.calls, 4);
    anim->play("once");
    frames(8);
    EXPECT_EQ(log.size(), 4u) << "replaying a state replays its events";
}

TEST_F(AnimatorFixture, EventsStopWithTheirTargetAndWithTheAnimator) {
    int targetCalls = 0;
    int ownCalls = 0;
    auto& other = engine.createObject("listener").addComponent<Listener>();
    other.outside = &targetCalls;
    anim->addState("cycle").length(0.25f).loop();
    anim->addEvent("cycle", 0.125f, other, &Listener::hit);
    anim->addEvent("cycle", 0.125f, [&] { ++ownCalls; });
    frames(2);
    EXPECT_EQ(targetCalls, 1);
    engine.destroy(other.gameObject());
    // Four frames are two more passes of the 0.25 s cycle. The animator's own event goes from 1 to
    // 3, which shows that it still runs while the call to the destroyed target is dropped.
    frames(4);
    EXPECT_EQ(targetCalls, 1) << "no call reaches a destroyed target";
    EXPECT_EQ(ownCalls, 3);
    engine.destroy(*obj);
    frames(4);
    EXPECT_EQ(ownCalls, 3) << "a destroyed animator fires nothing";
}

TEST_F(AnimatorFixture, EventThatSwitchesStateEndsThePass) {
    int late = 0;
    anim->addState("a").length(1.0f);
    anim->addState("b").position({5, 0, 0}, {5, 0, 0}, 0.0f, 1.0f).loop();
    anim->addEvent("a", 0.125f, [&] { anim->play("b"); });
    anim->addEvent("a", 0.25f, [&] { ++late; });
    // One long step crosses both event times. The first event switches to b, so the second, which
    // belongs to the state just left, must not fire.
    engine.frame(0.3f);
    EXPECT_EQ(anim->currentState(), "b");
    EXPECT_EQ(late, 0);
    EXPECT_FLOAT_EQ(x(), 5.0f);
}

TEST_F(AnimatorFixture, ColourGoesToTheSpriteRendererOrTheSetTarget) {
    auto& sprite = obj->addComponent<engine::SpriteRenderer>();
    anim->addState("fade").color(engine::Color::white(), engine::Color::clear(), 0.0f, 1.0f);
    frames(4);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
    EXPECT_FLOAT_EQ(sprite.color.r, 0.5f);

    engine::Color seen;
    anim->setColorTarget([&](engine::Color c) { seen = c; });
    // At 0.75 s the alpha is 0.25 and goes to the callback alone; the sprite keeps the 0.5 it last
    // received.
    frames(2);
    EXPECT_FLOAT_EQ(seen.a, 0.25f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
}

} // namespace
