// The ghost of the best jump in the real game scene: it flies its track on game time from the countdown on,
// stands still through a pause, fades out past its track's end, hides when the jump ends, and marks its
// distance on the ground; no ghost in two-player mode or with the setting off.
#include "game/replay/Ghost.hpp"

#include "driver/JumpSession.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Slider.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/counter.hpp"
#include "game/world/GroundStreamer.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "support/DirectJump.hpp"
#include "support/GameMenu.hpp"
#include "ui/Settings.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::GhostTrack;
using game::PoseSample;

/// A made-up flight: steady forward, a parabola up and down high over the hills, a steady spin (past a
/// whole turn by the end).
PoseSample flight(float t) {
    return {t, -14.5f + 20.0f * t, 60.0f + 8.0f * t - 1.2f * t * t, 90.0f * t};
}

GhostTrack parabola(float seconds, int metres) {
    GhostTrack track;
    const int samples = static_cast<int>(std::lround(seconds / GhostTrack::kSampleInterval));
    for (int i = 0; i <= samples; ++i) track.samples.push_back(flight(GhostTrack::kSampleInterval * i));
    track.distance = metres;
    return track;
}

PoseSample midway(const PoseSample& a, const PoseSample& b) {
    return {(a.t + b.t) * 0.5f, (a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.angle + b.angle) * 0.5f};
}

/// The game scene straight into a jump whose ghost flies `track`; notes the heroes it was asked for.
struct GhostJump : testing::Test {
    engine::Engine engine{4};
    engine::ScriptedInput* input = nullptr;
    game::RunStage* stage = nullptr;
    game::Ghost* ghost = nullptr;
    std::vector<int> asked;

    void start(int hero, const GhostTrack& track) {
        scenes::LaunchOptions launch{true, hero, {}};
        launch.ghostTrack = [this, track](int kind) {
            asked.push_back(kind);
            return std::optional<GhostTrack>(track);
        };
        stage = testsupport::startGameScene(engine, launch, input);
        ASSERT_NE(stage, nullptr);
        ghost = engine.findObjectOfType<game::Ghost>(true);
        ASSERT_NE(ghost, nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(driver::kHeadlessFrameTime);
    }
    void press(engine::Key key) {
        input->state().key(key) = true;
        frames(1);
        input->state().key(key) = false;
    }
    engine::SpriteRenderer& silhouette() const { return *ghost->silhouette; }
    bool shown() const { return silhouette().gameObject().activeInHierarchy(); }
    engine::Vec3 at() const { return silhouette().gameObject().transform().position(); }
    float turned() const { return silhouette().gameObject().transform().rotation(); }
};

TEST_F(GhostJump, FliesItsTrackOnGameTimeFromTheCountdownOnThenFadesOut) {
    const GhostTrack track = parabola(6.0f, 214);
    const std::vector<PoseSample>& s = track.samples;
    ASSERT_EQ(s.size(), 61u);
    start(2, track);
    struct Case {
        int frame; // since the countdown began, 60 a second
        PoseSample pose;
        float alpha; // 0: hidden
    };
    const float A = ghost->alpha;
    const Case cases[] = {
        {6, s[1], A},                   // a sample, in the countdown
        {9, midway(s[1], s[2]), A},     // half way between two
        {180, s[30], A},                // the countdown's last frame
        {183, midway(s[30], s[31]), A}, // on by frame time once it is over
        {315, midway(s[52], s[53]), A}, // the spin past a whole turn
        {360, s[60], A},                // the last sample
        {375, s[60], A / 2},            // half faded, standing at the end
        {393, s[60], 0},                // gone
    };
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        frames(c.frame - done);
        done = c.frame;
        EXPECT_NEAR(ghost->clock(), static_cast<float>(c.frame) / 60.0f, 1e-4f);
        ASSERT_EQ(shown(), c.alpha > 0.0f);
        if (!shown()) continue;
        EXPECT_NEAR(at().x, c.pose.x, 1e-3f);
        EXPECT_NEAR(at().y, c.pose.y, 1e-3f);
        EXPECT_NEAR(std::remainder(turned() - c.pose.angle, 360.0f), 0.0f, 1e-2f);
        EXPECT_NEAR(silhouette().color.a, c.alpha, 1e-3f);
    }
    EXPECT_EQ(asked, std::vector<int>{2}) << "asked once, for the flown hero";
    EXPECT_EQ(silhouette().sprite.name(), "hero.pug.ghost");
    EXPECT_LT(silhouette().sortingOrder, stage->hero()->getComponent<engine::SpriteRenderer>()->sortingOrder)
        << "behind the hero";
}

TEST_F(GhostJump, MarksItsDistanceOnTheGround) {
    start(0, parabola(6.0f, 214));
    frames(2);
    engine::SpriteRenderer& sign = *ghost->marker;
    ASSERT_TRUE(sign.gameObject().activeInHierarchy());
    EXPECT_EQ(sign.sprite.name(), "world.ghostSign214");
    // 214 m from the start line, at 10 world units a metre, its foot just in the ground there.
    const float x = scenes::layout::kStartLineX + 2140.0f;
    const game::GroundStreamer* ground = engine.findObjectOfType<game::GroundStreamer>();
    ASSERT_NE(ground, nullptr);
    const engine::Vec3 foot = sign.gameObject().transform().position();
    EXPECT_NEAR(foot.x, x, 1e-2f);
    EXPECT_NEAR(foot.y, ground->terrain().surfaceHeight(x) - 0.1f, 1e-3f);
}

TEST_F(GhostJump, RidesOverThisWorldsGroundWhereItsOwnFlightWasLower) {
    // A track flown through lower ground than this world's: the ghost keeps above the hills.
    GhostTrack low;
    for (int i = 0; i <= 20; ++i) low.samples.push_back({0.1f * i, 40.0f + 30.0f * i, -80.0f, 0.0f});
    low.distance = 60;
    start(1, low);
    frames(60);
    const game::GroundStreamer* ground = engine.findObjectOfType<game::GroundStreamer>();
    ASSERT_NE(ground, nullptr);
    ASSERT_TRUE(shown());
    EXPECT_NEAR(at().x, low.at(1.0f)->x, 1e-3f);
    EXPECT_NEAR(at().y, ground->terrain().surfaceHeight(at().x) + 1.0f, 1e-3f);
}

TEST_F(GhostJump, StandsStillWhileThePauseHoldsTheGame) {
    start(1, parabola(30.0f, 500));
    frames(240);
    press(engine::Key::P);
    ASSERT_TRUE(engine.paused());
    const float clock = ghost->clock();
    const engine::Vec3 where = at();
    frames(120);
    EXPECT_EQ(ghost->clock(), clock);
    EXPECT_EQ(at().x, where.x);
    EXPECT_EQ(at().y, where.y);
    EXPECT_TRUE(shown());
    press(engine::Key::P);
    ASSERT_FALSE(engine.paused());
    frames(59);
    // A second of game time since the pause began, not three: the pause's frames do not count.
    EXPECT_NEAR(ghost->clock(), clock + 1.0f, 1.5f / 60.0f);
    EXPECT_NEAR(at().x, flight(ghost->clock()).x, 0.05f);
}

TEST_F(GhostJump, HidesWhenTheJumpEndsAndLeavesItsSign) {
    start(0, parabola(60.0f, 300));
    stage->scoreManager->setActive(false); // no rims to refill the energy
    frames(200);
    ASSERT_TRUE(shown());
    testsupport::setHeroDown(*stage, 0, 25.0f);
    stage->bar->setValue(0.0f);
    for (int i = 0; i < 600 && !stage->jumpOver(); ++i) frames(1);
    ASSERT_TRUE(stage->jumpOver());
    frames(1);
    EXPECT_FALSE(shown()) << "the track still runs, but the jump is over";
    EXPECT_TRUE(ghost->marker->gameObject().activeInHierarchy());
}

/// Through the real menus, with the settings in a preferences store and a ghost for every hero.
struct GhostFromTheMenu : testsupport::GameMenu {
    platform::StorageFake prefsStorage;
    platform::Prefs prefs{prefsStorage};
    std::vector<int> asked;

    GhostFromTheMenu() {
        platform::services().prefs = &prefs;
        scenes::LaunchOptions launch{false, -1, {}};
        launch.ghostTrack = [this](int hero) {
            asked.push_back(hero);
            return std::optional<GhostTrack>(parabola(20.0f, 120));
        };
        engine.registerScene(scenes::kGameScene,
                             [launch](engine::Engine& e) { scenes::buildGameScene(e, launch); });
    }
};

TEST_F(GhostFromTheMenu, FliesInSinglePlayerOnlyAndOnlyWhileTheSettingIsOn) {
    struct Case {
        const char* mode;
        const char* panel; // tapped to start the countdown
        bool switchedOff;
        bool flies;
    };
    const Case cases[] = {
        {game::names::kSingle, "ChallengePanel", false, true},
        {game::names::kSingle, "ChallengePanel", true, false},
        {game::names::kTrial, "TurnPanel", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.switchedOff ? ", switched off" : ""));
        game::Settings{}.save(&prefs);
        asked.clear();
        open();
        if (c.switchedOff) {
            click(game::names::kSettings);
            click(game::names::kGhostSwitch);
            click(game::names::kBack);
            frame();
        }
        click(c.mode);
        click(game::names::kPlay);
        ASSERT_TRUE(runUntil([&] { return shown(c.panel); }, 60 * 3));
        click(c.panel);
        const game::RunStage* stage = game::RunStage::find(engine);
        ASSERT_TRUE(stage && stage->countdown->enabled());
        frames(30);
        const game::Ghost* ghost = engine.findObjectOfType<game::Ghost>(true);
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->silhouette->gameObject().activeInHierarchy(), c.flies);
        EXPECT_EQ(ghost->marker->gameObject().activeInHierarchy(), c.flies);
        EXPECT_EQ(ghost->track().has_value(), c.flies);
        EXPECT_EQ(asked.size(), c.flies ? 1u : 0u);
        testsupport::MenuScene::resetProcessState();
    }
}

} // namespace
