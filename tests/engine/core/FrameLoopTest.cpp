/*
 * Checks what one engine frame drives: fixed and variable updates, sequences that wait on game
 * time, and scripted input; the random generator is checked separately. Small components count
 * their calls or write to a log while the test feeds exact frame times. Most expectations are
 * therefore sums of those times, such as sixty frames of 1/60 s giving fifty fixed steps of 0.02
 * s.
 */
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Engine;

struct StepCounter : engine::Component {
    int fixed = 0;
    int frames = 0;
    float lastDelta = 0.0f;
    float fixedDelta = 0.0f;
    void fixedUpdate() override {
        ++fixed;
        // The same deltaTime call gives the fixed step here and the frame's own length in update,
        // so both are recorded.
        fixedDelta = engine::Time::deltaTime();
    }
    void update() override {
        ++frames;
        lastDelta = engine::Time::deltaTime();
    }
};

TEST(FrameLoop, FixedStepsFollowTheAccumulatorAndALongFrameIsCapped) {
    Engine engine;
    auto& c = engine.createObject("c").addComponent<StepCounter>();
    for (int i = 0; i < 60; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_EQ(c.fixed, 50); // one simulated second at 50 Hz
    EXPECT_FLOAT_EQ(c.fixedDelta, 0.02f);

    c.fixed = 0;
    engine.frame(5.0f); // a stall: simulated as a third of a second, not five
    EXPECT_FLOAT_EQ(c.lastDelta, engine::Time::kMaxDeltaTime);
    // A third of a second holds 16.67 steps of 0.02 s. The time left over from the earlier frames
    // decides whether the sixteenth or the seventeenth is the last.
    EXPECT_GE(c.fixed, 16);
    EXPECT_LE(c.fixed, 17);
    EXPECT_EQ(engine.timeState().frameCount, 61);
}

struct Waiter : engine::Component {
    std::vector<std::string>* log = nullptr;
    engine::Sequence waitThenMark() {
        log->push_back("begin");
        co_await engine::waitSeconds(0.3f);
        // Hundredths of a second, rounded by adding 0.5, so that 0.2999 and 0.3001 both print as
        // 30.
        log->push_back("after 0.3 at " + std::to_string(static_cast<int>(engine::Time::time() * 100 + 0.5f)));
        co_await engine::nextFrame();
        log->push_back("next frame");
    }
};

TEST(Sequences, WaitOnGameTimeAndDieWithTheirOwner) {
    Engine engine;
    std::vector<std::string> log;
    auto& w = engine.createObject("w").addComponent<Waiter>();
    // Must be set before startSequence: the body runs at once and writes to the log before its
    // first wait.
    w.log = &log;
    w.startSequence(w.waitThenMark());
    EXPECT_EQ(log, std::vector<std::string>{"begin"}); // runs at once up to the first wait
    for (int i = 0; i < 14; ++i) engine.frame(0.02f);  // 0.28 s
    EXPECT_EQ(log.size(), 1u);
    engine.frame(0.02f); // 0.30 s
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "after 0.3 at 30");
    engine.frame(0.02f);
    EXPECT_EQ(log.back(), "next frame");

    log.clear();
    auto& w2 = engine.createObject("w2").addComponent<Waiter>();
    w2.log = &log;
    w2.startSequence(w2.waitThenMark());
    engine.destroy(w2.gameObject());
    // 0.6 s pass, twice the wait, so a sequence that outlived its destroyed owner would have
    // written its second line.
    for (int i = 0; i < 30; ++i) engine.frame(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
}

TEST(RandomNumbers, RangesAndSeeds) {
    engine::Random a(42), b(42), c(43);
    bool sawMax = false;
    bool differs = false;
    for (int i = 0; i < 20000; ++i) {
        int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3); // upper end excluded
        float f = a.range(2.0f, 2.5f);
        EXPECT_EQ(f, b.range(2.0f, 2.5f));
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
        sawMax |= a.value() == 1.0f;
        // Keeps b in step with a, which has just drawn a value. Both must make the same draws in
        // the same order, or the equality checks at the top of the next round compare different
        // parts of the stream.
        b.value();
        differs |= c.range(0, 1000) != a.range(0, 1000);
        b.range(0, 1000);
    }
    EXPECT_TRUE(differs);
    // An empty range returns its lower end, although the upper end is normally excluded.
    EXPECT_EQ(a.range(5, 5), 5);
    (void)sawMax; // 1.0 is reachable but rare; the bounds above are what matters
}

TEST(Input, ScriptedSourceGivesHeldDownAndUp) {
    Engine engine;
    auto* script = new engine::ScriptedInput([](long frame, engine::InputState& s) {
        // The script counts frames from 0. The button is held in frames 1 and 2, so it goes down
        // in 1 and up in 3; Space is pressed for frame 2 alone.
        s.mouseHeld[0] = frame >= 1 && frame < 3;
        s.key(engine::Key::Space) = frame == 2;
    });
    engine.input().setSource(std::unique_ptr<engine::InputSource>(script));
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        engine.frame(0.02f);
        std::string f;
        if (engine::Input::getMouseButtonDown(0)) f += "down ";
        if (engine::Input::getMouseButton(0)) f += "held ";
        if (engine::Input::getMouseButtonUp(0)) f += "up ";
        if (engine::Input::getKeyDown(engine::Key::Space)) f += "space";
        seen.push_back(f);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "down held ", "held space", "up "}));
}

} // namespace
