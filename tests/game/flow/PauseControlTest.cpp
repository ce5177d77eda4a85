// Pausing a jump: game time stands still and the jump goes on as if it had never paused; the pause panel's
// Menu abandons the jump and Restart starts a new game with the same challenges.
#include "driver/JumpSession.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SdlInput.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "support/GameMenu.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

/// The bot, with a key going down at two frames of the loop (counted from 1).
class PausingPilot : public engine::InputSource {
public:
    PausingPilot(engine::Engine& engine, engine::Key key, long first, long second)
        : pilot_(driver::makeAutoPilot(engine)), key_(key), first_(first), second_(second) {}
    void poll(engine::InputState& next) override {
        ++frame_;
        pilot_->poll(next);
        next.key(key_) = frame_ == first_ || frame_ == second_;
    }

private:
    std::unique_ptr<engine::InputSource> pilot_;
    engine::Key key_;
    long frame_ = 0;
    long first_;
    long second_;
};

struct Frozen {
    bool checked = false;
    bool stood = true;
};

driver::JumpSummary jump(engine::Key key, long pauseAt, long pauseFrames, Frozen* frozen = nullptr) {
    auto mixer = engine::Mixer::createNull();
    engine::Engine engine(7);
    engine.input().setSource(
        std::make_unique<PausingPilot>(engine, key, pauseAt, pauseFrames > 0 ? pauseAt + pauseFrames : -1));
    driver::JumpPlan plan;
    plan.hero = 3;
    plan.seed = 7;
    plan.autoplay = false;
    long frames = 0;
    engine::Vec2 heroAt{};
    float timeAt = 0.0f;
    plan.stopAfter = [&](engine::Engine& e) {
        ++frames;
        const game::RunStage* stage = game::RunStage::find(e);
        const engine::Rigidbody2D* hero = stage ? stage->hero() : nullptr;
        if (!frozen || !hero) return false;
        if (frames == pauseAt) {
            heroAt = hero->position();
            timeAt = e.timeState().time;
        } else if (frames > pauseAt && frames <= pauseAt + pauseFrames) {
            frozen->checked = true;
            const engine::GameObject* panel = e.find(game::names::kPausePanel);
            // The frame of the second press is still paused; it asks to carry on from the next one.
            const bool open = frames == pauseAt + pauseFrames || (e.paused() && panel);
            frozen->stood = frozen->stood && open && hero->position().x == heroAt.x &&
                            hero->position().y == heroAt.y && e.timeState().time == timeAt;
        }
        return false;
    };
    return driver::playJump(engine, plan);
}

TEST(PausedJump, ResumedItEndsExactlyAsTheJumpThatNeverPaused) {
    const driver::JumpSummary plain = jump(engine::Key::P, -1, 0);
    ASSERT_EQ(plain.end, "rest") << plain.toJson();
    struct Case {
        engine::Key key;
        long at;
        long frames;
    };
    // On the ramp, in full flight, and during the countdown (before the hero even moves).
    for (const Case& c : {Case{engine::Key::P, 400, 600}, Case{engine::Key::Escape, 900, 37},
                          Case{engine::Key::P, 60, 240}}) {
        Frozen frozen;
        driver::JumpSummary paused = jump(c.key, c.at, c.frames, &frozen);
        EXPECT_TRUE(frozen.checked);
        EXPECT_TRUE(frozen.stood) << "the jump moved while paused at " << c.at;
        // Frames too: the summary counts only the frames that ran game time.
        EXPECT_EQ(paused.toJson(), plain.toJson()) << "paused at " << c.at << " for " << c.frames;
    }
}

using testsupport::GameMenu;

struct PauseMenu : GameMenu {
    game::RunStage* stage = nullptr;

    /// From the menu into a single-player jump, thrusting for two seconds after the countdown.
    void intoJump() {
        open();
        click("Single");
        key(engine::Key::Enter); // Play
        ASSERT_TRUE(shown("ChallengePanel"));
        click("ChallengePanel");
        stage = game::RunStage::find(engine);
        ASSERT_NE(stage, nullptr);
        input->state().key(engine::Key::Space) = true;
        frames(300);
        input->state().key(engine::Key::Space) = false;
    }
};

TEST_F(PauseMenu, MenuAbandonsTheJumpWithNoTotalsAndNoRewards) {
    intoJump();
    const int cashBefore = profile().cash;
    key(engine::Key::P);
    ASSERT_TRUE(shown(game::names::kPausePanel));
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(selected(), "Resume");
    journal.take();
    click("Menu");
    frame();
    EXPECT_FALSE(engine.paused());
    ASSERT_TRUE(shown("Menu"));
    EXPECT_FALSE(shown("World"));
    EXPECT_EQ(journal.take().front(), "click");
    EXPECT_EQ(profile().tgames, 1) << "the game was counted when it started";
    EXPECT_EQ(profile().sumd, 0);
    EXPECT_EQ(profile().cash, cashBefore);
    EXPECT_EQ(profile().rlongest, 0);
}

TEST_F(PauseMenu, RestartIsANewGameWithTheSameChallenges) {
    intoJump();
    const int challenges[] = {profile().ch1, profile().ch2, profile().ch3};
    key(engine::Key::Escape);
    ASSERT_TRUE(shown(game::names::kPausePanel));
    click("Restart");
    frames(2);
    EXPECT_FALSE(engine.paused());
    EXPECT_TRUE(shown("ChallengePanel")) << "back at the ramp";
    EXPECT_FALSE(shown("Menu"));
    EXPECT_EQ(profile().tgames, 2);
    EXPECT_EQ(profile().sumd, 0);
    EXPECT_EQ(profile().ch1, challenges[0]);
    EXPECT_EQ(profile().ch2, challenges[1]);
    EXPECT_EQ(profile().ch3, challenges[2]);
}

TEST_F(PauseMenu, ResumeAndTheKeysCarryOnAndTheMenuNeverPauses) {
    open();
    key(engine::Key::P);
    key(engine::Key::Escape);
    engine.applicationPause(true);
    frame();
    EXPECT_FALSE(engine.paused()) << "nothing to pause in the menu";
    EXPECT_FALSE(shown(game::names::kPausePanel));

    intoJump();
    const float time = engine.timeState().time;
    key(engine::Key::P);
    frames(30);
    EXPECT_EQ(engine.timeState().time, time + 1.0f / 60.0f) << "only the frame of the press ran";
    key(engine::Key::Enter); // Resume is selected
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(shown(game::names::kPausePanel));
    key(engine::Key::Escape);
    EXPECT_TRUE(engine.paused());
    key(engine::Key::P);
    EXPECT_FALSE(engine.paused());
}

TEST_F(PauseMenu, LosingTheWindowsFocusPausesAndRegainingItLeavesThePanelUp) {
    intoJump();
    engine::SdlInput window(engine, nullptr);
    engine::InputState state;
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window.handle(lost, state);
    frame();
    EXPECT_TRUE(engine.paused());
    EXPECT_TRUE(shown(game::names::kPausePanel));
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    window.handle(gained, state);
    frames(3);
    EXPECT_TRUE(engine.paused()) << "the player resumes when ready";
}

} // namespace
