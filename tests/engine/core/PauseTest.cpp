#include "engine/core/Engine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Engine;

/// Counts the hooks it gets and runs a sequence that ticks every 0.1 s of game time.
struct Probe : engine::Component {
    int fixed = 0;
    int updates = 0;
    int lates = 0;
    int ticks = 0;
    void fixedUpdate() override { ++fixed; }
    void update() override { ++updates; }
    void lateUpdate() override { ++lates; }
    engine::Sequence tick() {
        for (;;) {
            co_await engine::waitSeconds(0.1f);
            ++ticks;
        }
    }
};

/// Pauses the engine from inside its own update once `pauseAt` frames ran, as a pause key would.
struct Pauser : Probe {
    long pauseAt = -1;
    long resumeAt = -1;
    long seen = 0;
    void awake() override { setRunsWhilePaused(true); }
    void update() override {
        Probe::update();
        ++seen;
        if (seen == pauseAt) engine().setPaused(true);
        if (seen == resumeAt) engine().setPaused(false);
    }
};

TEST(Pause, StopsGameTimeAndGameplayButKeepsWhatRunsWhilePaused) {
    Engine engine;
    auto& game = engine.createObject("game").addComponent<Probe>();
    auto& pauser = engine.createObject("pauser").addComponent<Pauser>();
    game.startSequence(game.tick());
    pauser.pauseAt = 30;
    pauser.resumeAt = 30 + 100;
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
    // Asked during frame 30: that frame still ran whole.
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(game.updates, 30);
    EXPECT_EQ(game.lates, 30);
    EXPECT_EQ(game.fixed, 25);
    EXPECT_EQ(game.ticks, 5);
    const float time = engine.timeState().time;
    const long frameCount = engine.timeState().frameCount;

    for (int i = 0; i < 99; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(game.updates, 30);
    EXPECT_EQ(game.lates, 30);
    EXPECT_EQ(game.fixed, 25);
    EXPECT_EQ(game.ticks, 5);
    EXPECT_EQ(engine.timeState().time, time);
    EXPECT_EQ(engine.timeState().frameCount, frameCount);
    EXPECT_EQ(engine.timeState().deltaTime, 0.0f);
    EXPECT_EQ(pauser.updates, 129);
    EXPECT_EQ(pauser.lates, 129);
    EXPECT_EQ(pauser.fixed, 25);

    engine.frame(1.0f / 60.0f); // the resume is asked here and counts from the next frame
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(game.updates, 30);
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
    // The same as 60 frames that never paused.
    EXPECT_EQ(game.updates, 60);
    EXPECT_EQ(game.fixed, 50);
    EXPECT_EQ(game.ticks, 10);
    EXPECT_NEAR(engine.timeState().time, 1.0f, 1e-5f);
    EXPECT_EQ(engine.timeState().frameCount, 60);
}

TEST(Pause, OutsideAFrameItHoldsAtOnceAndDestroyedObjectsMayStillResume) {
    Engine engine;
    auto& game = engine.createObject("game").addComponent<Probe>();
    engine.setPaused(true);
    EXPECT_TRUE(engine.paused());
    engine.frame(0.1f);
    EXPECT_EQ(game.updates, 0);

    // An object that resumes on its way out, during the end of a frame.
    struct ResumeOnDestroy : engine::Component {
        void onDestroy() override { engine().setPaused(false); }
    };
    engine::GameObject& leaving = engine.createObject("leaving");
    leaving.addComponent<ResumeOnDestroy>();
    engine.destroy(leaving);
    engine.frame(0.1f);
    EXPECT_FALSE(engine.paused()) << "the way out of the frame counted";
    engine.frame(0.1f);
    EXPECT_EQ(game.updates, 1);
}

} // namespace
