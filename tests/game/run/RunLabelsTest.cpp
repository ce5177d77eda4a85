/*
 * Drives the in-run labels by writing the static run record, advancing a frame and reading back
 * the text the components produced. Because the record is static, it outlives each test's engine,
 * so the fixture sets it before building its objects and resets it afterwards. The altitude
 * formatter is also called directly and compared with printf, and a separate scene checks that the
 * single or multi overlay is chosen when its objects are enabled.
 */
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/CorrectBar.hpp"
#include "game/run/InGameVars.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/UpdateMeter.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using game::ScoreManager;

/// The in-run labels on one overlay object, refreshed by driving frames.
class RunLabels : public testing::Test {
protected:
    void SetUp() override {
        ScoreManager::multi = 0;
        ScoreManager::multiTurns = 5;
        ScoreManager::pipiras1 = 0.0f;
        engine.batch([&] {
            engine::GameObject& hud = engine.createObject("hud");
            distance = &label(hud, "distance");
            distance1 = &label(hud, "distance1");
            coins = &label(hud, "coins");
            p1 = &label(hud, "p1");
            p2 = &label(hud, "p2");
            meter = &label(hud, "meter");
            meter->gameObject().addComponent<game::UpdateMeter>();
            auto& sm = hud.addComponent<game::ScoreManager>();
            sm.distanceT = distance;
            sm.distanceT1 = distance1;
            sm.coinsT = coins;
            sm.p1 = p1;
            sm.p2 = p2;
        });
    }
    // restart() leaves the mode as it is, so multi has to be put back to 0 separately or the next
    // test in this process would start in the last mode used here.
    void TearDown() override {
        ScoreManager::restart();
        ScoreManager::multi = 0;
    }

    engine::Text& label(engine::GameObject& parent, const char* name) {
        return engine.createObject(name, &parent).addComponent<engine::Text>();
    }
    void frame() { engine.frame(1.0f / 60.0f); }

    engine::Engine engine;
    engine::Text* distance = nullptr;
    engine::Text* distance1 = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* p1 = nullptr;
    engine::Text* p2 = nullptr;
    engine::Text* meter = nullptr;
};

// Both distance labels must carry the same text. The coin count has no unit and no digit grouping,
// so 1000 stays "1000", and the sign of a negative distance comes before the digits.
TEST_F(RunLabels, ShowDistanceWithItsSignAndCoinsPlain) {
    struct Case {
        int distance;
        int coins;
        const char* distanceText;
        const char* coinsText;
    };
    for (const Case& c : {Case{123, 7, "123m", "7"}, Case{-4, 0, "-4m", "0"}, Case{-30, 2, "-30m", "2"},
                          Case{0, 1000, "0m", "1000"}}) {
        ScoreManager::distance = c.distance;
        ScoreManager::coins = c.coins;
        frame();
        EXPECT_EQ(distance->text(), c.distanceText);
        EXPECT_EQ(distance1->text(), c.distanceText);
        EXPECT_EQ(coins->text(), c.coinsText);
    }
}

TEST_F(RunLabels, RestartRunsWhenTheRecordObjectFirstWakes) {
    // SetUp spoiled the record and then built the object, whose wake-up cleared it again.
    EXPECT_FLOAT_EQ(ScoreManager::pipiras1, 1.2f);
    // SetUp wrote 5 here and 0 to pipiras1 before the object existed, so 1 and 1.2 can only come
    // from the restart.
    EXPECT_EQ(ScoreManager::multiTurns, 1);
}

// On odd turns both labels show win counts, with the singular used for exactly 1. On even turns
// the first label shows a player one jump and the second shows "IN PLAY". The turn picks the jump:
// turn 2 shows jump11 (40), turn 4 jump12 (55) and turn 6 jump13 (-3).
TEST_F(RunLabels, TrialShowsWinsOnPlayerOneTurnsAndThePairJumpOnPlayerTwoTurns) {
    ScoreManager::multi = 1;
    ScoreManager::jump11 = 40;
    ScoreManager::jump12 = 55;
    ScoreManager::jump13 = -3;
    struct Case {
        int turn;
        int win1;
        int win2;
        const char* p1;
        const char* p2;
    };
    for (const Case& c : {Case{1, 0, 0, "0 wins", "0 wins"}, Case{3, 1, 0, "1 win", "0 wins"},
                          Case{5, 2, 1, "2 wins", "1 win"}, Case{2, 0, 0, "40m", "IN PLAY"},
                          Case{4, 1, 0, "55m", "IN PLAY"}, Case{6, 1, 1, "-3m", "IN PLAY"}}) {
        ScoreManager::multiTurns = c.turn;
        ScoreManager::win1 = c.win1;
        ScoreManager::win2 = c.win2;
        frame();
        EXPECT_EQ(p1->text(), c.p1) << "turn " << c.turn;
        EXPECT_EQ(p2->text(), c.p2) << "turn " << c.turn;
    }
}

// Player one's sum is 120 - 5 + 0 = 115 and player two's is 90 + 0 + 0 = 90. The jumps not set
// here are 0 because building the record object in SetUp restarted the record. Turn 4 is even, yet
// both labels show sums, unlike in mode 1.
TEST_F(RunLabels, MarathonShowsRunningSumsWithUnplayedJumpsAsZero) {
    ScoreManager::multi = 2;
    ScoreManager::multiTurns = 4;
    ScoreManager::jump11 = 120;
    ScoreManager::jump12 = -5;
    ScoreManager::jump21 = 90;
    frame();
    EXPECT_EQ(p1->text(), "115m");
    EXPECT_EQ(p2->text(), "90m");
}

TEST_F(RunLabels, SinglePlayerLeavesThePlayerLabelsAlone) {
    p1->setText("keep");
    p2->setText("keep too");
    // A nonzero win count would show up as "3 wins" if the labels were written in mode 0, which
    // SetUp selected.
    ScoreManager::win1 = 3;
    frame();
    EXPECT_EQ(p1->text(), "keep");
    EXPECT_EQ(p2->text(), "keep too");
}

// Short values are padded, as 7 becomes "7.00m", and longer ones are rounded instead of cut, as
// 123.456 becomes "123.46m".
TEST_F(RunLabels, AltitudeAlwaysHasTwoDecimals) {
    struct Case {
        float altitude;
        const char* text;
    };
    for (const Case& c : {Case{7.0f, "7.00m"}, Case{12.5f, "12.50m"}, Case{0.0f, "0.00m"},
                          Case{-1.25f, "-1.25m"}, Case{123.456f, "123.46m"}}) {
        ScoreManager::currentAltitude = c.altitude;
        frame();
        EXPECT_EQ(meter->text(), c.text);
    }
}

TEST(AltitudeText, HasPrintfsDigitsForEveryHeightIncludingHalfwayCases) {
    const auto printed = [](float metres) {
        // The longest finite input, -3.4e38f, needs a sign, 39 digits, a point, two decimals and
        // the "m", which is 44 characters plus the terminator, so 64 bytes hold it without
        // truncation.
        char text[64];
        std::snprintf(text, sizeof text, "%.2fm", static_cast<double>(metres));
        return std::string(text);
    };
    // Values that sit on or next to a rounding boundary, and a sweep over every height a flight reaches.
    for (float m : {0.005f,
                    0.015f,
                    0.125f,
                    0.375f,
                    1.005f,
                    2.675f,
                    -0.004f,
                    -0.005f,
                    -2.675f,
                    1e-9f,
                    -1e-9f,
                    99.995f,
                    999.995f,
                    1e6f,
                    -1e6f,
                    3.4e38f,
                    -3.4e38f,
                    std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
        // Comparing text instead of numbers lets the NaN case work, since NaN never equals itself,
        // and also checks the sign kept on tiny negatives that round to zero.
        EXPECT_EQ(game::UpdateMeter::format(m), printed(m)) << m;
    }
    // The sweep covers -125 m to 500 m in steps of 0.00125, eight to each printed hundredth, so
    // every fourth value lies on or next to a rounding boundary. ASSERT stops at the first
    // mismatch instead of reporting up to half a million of them.
    for (int i = -100000; i <= 400000; ++i) {
        const float m = static_cast<float>(i) * 0.00125f;
        ASSERT_EQ(game::UpdateMeter::format(m), printed(m)) << m;
    }
}

TEST_F(RunLabels, AltitudeReachesALabelAddedLaterAtTheSameHeight) {
    engine::GameObject& bare = engine.createObject("bare meter");
    bare.addComponent<game::UpdateMeter>();
    ScoreManager::currentAltitude = 3.0f;
    frame();
    // The altitude stays at 3 between the two frames, so a meter that wrote text only when the
    // height changed would leave this label empty.
    auto& late = bare.addComponent<engine::Text>();
    frame();
    EXPECT_EQ(late.text(), "3.00m");
    ScoreManager::currentAltitude = 4.5f;
    frame();
    EXPECT_EQ(late.text(), "4.50m");
}

TEST(RunOverlay, ModePicksTheOverlayAndTheBarArtworkEachTimeTheyAreEnabled) {
    engine::Engine engine;
    game::InGameVars* vars = nullptr;
    engine::GameObject* barObject = nullptr;
    engine::Image* barImage = nullptr;
    engine::GameObject* single = nullptr;
    engine::GameObject* multi = nullptr;
    engine::Sprite singleArt(engine::Texture::create(2, 2), "bar single");
    engine::Sprite multiArt(engine::Texture::create(2, 2), "bar multi");
    // The mode has to be set before the objects are built, because the overlay and the artwork are
    // chosen when they are enabled.
    ScoreManager::multi = 1;
    engine.batch([&] {
        engine::GameObject& hud = engine.createObject("ingame");
        single = &engine.createObject("single", &hud);
        multi = &engine.createObject("multi", &hud);
        vars = &hud.addComponent<game::InGameVars>();
        vars->single = single;
        vars->multi = multi;
        barObject = &engine.createObject("bar", &hud);
        barImage = &barObject->addComponent<engine::Image>();
        auto& correct = barObject->addComponent<game::CorrectBar>();
        correct.single = singleArt;
        correct.multi = multiArt;
    });
    engine.frame(1.0f / 60.0f);
    EXPECT_FALSE(single->activeSelf());
    EXPECT_TRUE(multi->activeSelf());
    EXPECT_EQ(barImage->sprite.name(), "bar multi");

    ScoreManager::multi = 0;
    // Switching the parent off and on enables the overlay component again and also the bar, which
    // is its child, so one toggle makes both choose anew for mode 0.
    vars->gameObject().setActive(false);
    vars->gameObject().setActive(true);
    engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(single->activeSelf());
    EXPECT_FALSE(multi->activeSelf());
    EXPECT_EQ(barImage->sprite.name(), "bar single");
}

} // namespace
