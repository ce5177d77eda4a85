// Pausing a jump: game time stands still and the jump goes on as if it had never paused; the pause panel's
// Menu abandons the jump and Restart starts a new game with the same challenges and powerups.
#include "driver/JumpSession.hpp"
#include "driver/PilotEyes.hpp"
#include "engine/display/SdlInput.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/PowerupLevels.hpp"
#include "profile/GameData.hpp"
#include "profile/SaveFile.hpp"
#include "support/GameMenu.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

/// The bot, with a key going down at two frames of the loop (counted from 1).
class PausingPilot : public engine::InputSource {
public:
    // Frames count from 1, so passing -1 for a press means that it never comes.
    PausingPilot(engine::Engine& engine, engine::Key key, long first, long second)
        : pilot_(driver::makeAutoPilot(engine)), key_(key), first_(first), second_(second) {}
    void poll(engine::InputState& next) override {
        ++frame_;
        // The bot fills in the state first and the key is written over it, so the bot cannot undo
        // the press. Since the key is assigned on every poll, it is down for exactly the named
        // frames.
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

// The verdict on the paused frames. stood begins true and can only be lost, so checked is needed
// to show that at least one frame was really compared.
struct Frozen {
    bool checked = false;
    bool stood = true;
};

// Flies one whole jump and returns its summary. The seed, hero and plan are the same on each call,
// so two summaries can differ only through the pause. With pauseAt -1 and pauseFrames 0 no key is
// pressed at all.
game::JumpSummary jump(engine::Key key, long pauseAt, long pauseFrames, Frozen* frozen = nullptr) {
    auto mixer = engine::Mixer::createNull();
    engine::Engine engine(7);
    engine.input().setSource(
        std::make_unique<PausingPilot>(engine, key, pauseAt, pauseFrames > 0 ? pauseAt + pauseFrames : -1));
    driver::JumpPlan plan;
    plan.hero = 3;
    // The bot already flies inside the input source set above.
    plan.autoplay = false;
    long frames = 0;
    engine::Vec2 heroAt{};
    float timeAt = 0.0f;
    // Used as a look at each frame: it returns false on both paths, so it never ends the jump
    // early.
    plan.stopAfter = [&](engine::Engine& e) {
        ++frames;
        const game::RunStage* stage = game::RunStage::find(e);
        const engine::Rigidbody2D* hero = stage ? stage->hero() : nullptr;
        if (!frozen || !hero) return false;
        // The frame of the press still runs game time, so its end is the state to hold on to. For
        // a pause at 400 for 600 frames, the state is taken at 400 and compared from 401 to 1000,
        // where the second press falls.
        if (frames == pauseAt) {
            heroAt = hero->position();
            timeAt = e.timeState().time;
        } else if (frames > pauseAt && frames <= pauseAt + pauseFrames) {
            frozen->checked = true;
            const engine::GameObject* panel = e.find(game::names::kPausePanel);
            // The frame of the second press is still paused; it asks to carry on from the next one.
            const bool open = frames == pauseAt + pauseFrames || (e.paused() && panel);
            // Exact comparison of floats is meant: while paused nothing may be computed anew, so
            // even the last bit has to match.
            frozen->stood = frozen->stood && open && hero->position().x == heroAt.x &&
                            hero->position().y == heroAt.y && e.timeState().time == timeAt;
        }
        return false;
    };
    return driver::playJump(engine, plan);
}

TEST(PausedJump, ResumedItEndsExactlyAsTheJumpThatNeverPaused) {
    const game::JumpSummary plain = jump(engine::Key::P, -1, 0);
    // A jump that did not come to rest by itself would be a poor yardstick for the paused ones.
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
        game::JumpSummary paused = jump(c.key, c.at, c.frames, &frozen);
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
        play();
    }
    /// From the menu into a single-player jump, with these powerups bought first.
    void playOwning(const game::Powerups& bought) {
        // The menu has to be open first for the profile to be there, and the powerups have to be
        // set before play(), since the start takes them from the profile.
        open();
        for (int slot = 0; slot < game::kPowerupCount; ++slot)
            profile().setBought(slot, bought[static_cast<std::size_t>(slot)]);
        profile().Save();
        play();
    }
    /// The same from the open menu.
    void play() {
        click("Single");
        key(engine::Key::Enter); // Play
        // A failed assertion here leaves only this helper; the calling test goes on, with stage
        // not set.
        ASSERT_TRUE(shown("ChallengePanel"));
        click("ChallengePanel");
        stage = game::RunStage::find(engine);
        ASSERT_NE(stage, nullptr);
        // At 60 frames a second, 300 frames are five seconds: about three for the countdown and
        // two of thrust.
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
    // Gives the change back to the menu scene a frame to be carried out.
    frame();
    EXPECT_FALSE(engine.paused());
    ASSERT_TRUE(shown("Menu"));
    EXPECT_FALSE(shown("World"));
    // The button's click has to be the first thing logged after the journal was emptied.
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
    // One game for the first start and one for the restart. The distance of the abandoned jump is
    // not added to the total.
    EXPECT_EQ(profile().tgames, 2);
    EXPECT_EQ(profile().sumd, 0);
    EXPECT_EQ(profile().ch1, challenges[0]);
    EXPECT_EQ(profile().ch2, challenges[1]);
    EXPECT_EQ(profile().ch3, challenges[2]);
}

game::Powerups inRun() {
    using SM = game::ScoreManager;
    return {SM::bought0, SM::bought1, SM::bought2, SM::bought3, SM::bought4, SM::bought5};
}

game::Powerups inProfile() {
    game::Powerups out{};
    // Reads through the global instance, so it sees the profile the game is using at the time of
    // the call.
    for (int slot = 0; slot < game::kPowerupCount; ++slot)
        out[static_cast<std::size_t>(slot)] = game::UserData::Instance->bought(slot);
    return out;
}

// The start empties the profile's powerups, so a restart has to get them from the run, and the new
// start must then use them up again. Handing them back too late, or twice, would leave some in the
// profile.
TEST_F(PauseMenu, RestartGivesTheNewGameTheSamePowerupsAndTheyAreUsedUpOnce) {
    const game::Powerups bought{1, 2, 0, 1, 2, 1};
    const game::Powerups none{};
    playOwning(bought);
    ASSERT_EQ(inRun(), bought);
    ASSERT_EQ(inProfile(), none) << "the start used them up";
    const auto savedBought = [this] {
        std::string error;
        const auto data = game::SaveFile::decode(storage.files.at("/data/ZOPH.dat"), error);
        EXPECT_TRUE(data) << error;
        game::Powerups out{};
        // Without data the loop does not run and zeros are returned, which equal none; it is the
        // check above that then fails the test.
        for (int slot = 0; slot < game::kPowerupCount && data; ++slot) {
            const std::string field = "bought" + std::to_string(slot);
            out[static_cast<std::size_t>(slot)] =
                data.value().*game::GameData::members()[testsupport::profileFieldIndex(field.c_str())].asInt;
        }
        return out;
    };

    key(engine::Key::P);
    click("Restart");
    frames(2);
    ASSERT_TRUE(shown("ChallengePanel")) << "a new game";
    EXPECT_EQ(inRun(), bought) << "with the same powerups";
    EXPECT_EQ(inProfile(), none);
    EXPECT_EQ(savedBought(), none) << "used up by the new start, as by the first";

    // The new game flies to its end: the powerups are gone, not handed back a second time.
    click("ChallengePanel");
    engine.input().setSource(driver::makeAutoPilot(engine));
    // The scripted input has just been replaced as the engine's source, so the pointer to it must
    // not be used any more.
    input = nullptr;
    // The restart built the scene anew, so the stage found by play() belongs to the old one.
    stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    // The limit ends the wait with a failure if the jump never finishes.
    ASSERT_TRUE(runUntil([&] { return stage->jumpOver(); }, 36000));
    frames(10);
    EXPECT_EQ(inProfile(), none);
    EXPECT_EQ(savedBought(), none);
}

// The single run's powerups are still in the static run copies when the trial starts. A restart
// that returned whatever the run holds would hand them to the profile here.
TEST_F(PauseMenu, RestartOfATwoPlayerGameAfterASingleRunGivesNoPowerupsBack) {
    const game::Powerups none{};
    playOwning({1, 0, 2, 0, 1, 0});
    ASSERT_EQ(inProfile(), none) << "the single run used them up";
    key(engine::Key::P);
    click("Menu");
    frames(2);
    ASSERT_TRUE(shown("Menu"));
    click("Trial");
    click("Play");
    frames(2);
    key(engine::Key::P);
    ASSERT_TRUE(shown(game::names::kPausePanel));
    click("Restart");
    frames(2);
    EXPECT_EQ(game::ScoreManager::multi, 1) << "the trial starts again";
    EXPECT_EQ(inProfile(), none) << "the trial never held the profile's powerups";
    std::string error;
    const auto data = game::SaveFile::decode(storage.files.at("/data/ZOPH.dat"), error);
    ASSERT_TRUE(data) << error;
    // Slot 0 was bought at level 1 for the single run, so a wrong return would show up as 1 in the
    // file.
    EXPECT_EQ(data.value().*game::GameData::members()[testsupport::profileFieldIndex("bought0")].asInt, 0);
}

TEST_F(PauseMenu, RestartOfADirectStartKeepsGivenPowerupsOutOfTheProfile) {
    // The two sets differ in several slots, so a mix-up in either direction would be seen.
    const game::Powerups own{0, 1, 1, 0, 0, 2};
    const game::Powerups given{1, 2, 1, 1, 2, 2};
    open();
    for (int slot = 0; slot < game::kPowerupCount; ++slot)
        profile().setBought(slot, own[static_cast<std::size_t>(slot)]);
    profile().Save();
    // Registered again before the load, so that the game scene is built with the given powerups
    // instead of going through the menu.
    scenes::registerScenes(engine, {true, 1, given});
    engine.loadSceneNow(scenes::kGameScene);
    frames(2);
    ASSERT_EQ(inRun(), given);
    key(engine::Key::P);
    ASSERT_TRUE(engine.paused());
    click("Restart");
    frames(2);
    EXPECT_EQ(inRun(), given) << "the new start is given them again";
    // Neither used up by the direct start nor overwritten by the given set when the game restarts.
    EXPECT_EQ(inProfile(), own) << "the player's own stay theirs";
}

TEST_F(PauseMenu, ResumeAndTheKeysCarryOnAndTheMenuNeverPauses) {
    open();
    key(engine::Key::P);
    key(engine::Key::Escape);
    // The third way to ask for a pause, after the two keys; in the menu each must do nothing.
    engine.applicationPause(true);
    frame();
    EXPECT_FALSE(engine.paused()) << "nothing to pause in the menu";
    EXPECT_FALSE(shown(game::names::kPausePanel));

    intoJump();
    const float time = engine.timeState().time;
    key(engine::Key::P);
    frames(30);
    // The press and the 30 frames after it add just one step of 1/60 s, as the pause takes hold
    // after the frame that asks for it.
    EXPECT_EQ(engine.timeState().time, time + 1.0f / 60.0f) << "only the frame of the press ran";
    key(engine::Key::Enter); // Resume is selected
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(shown(game::names::kPausePanel));
    key(engine::Key::Escape);
    EXPECT_TRUE(engine.paused());
    // Opened with Escape and closed with P: either key ends a pause that the other began.
    key(engine::Key::P);
    EXPECT_FALSE(engine.paused());
}

TEST_F(PauseMenu, LosingTheWindowsFocusPausesAndRegainingItLeavesThePanelUp) {
    intoJump();
    // No real window is needed, as the events are handed to it directly; it acts on the engine it
    // was given.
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
    // Several frames, so that a resume carried out late would be noticed too.
    frames(3);
    EXPECT_TRUE(engine.paused()) << "the player resumes when ready";
}

} // namespace
