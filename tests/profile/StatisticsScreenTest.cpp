/*
 * Checks how profile values become text on the statistics screen and when they do. The float
 * formatter is tested alone with a table of values; the screen tests build a scene with a hidden
 * screen, change the shared profile, then activate the screen and read its labels back. The labels
 * are filled at the moment the screen becomes active, so profile changes have to come before
 * setActive(true), and later ones show only after a reopen.
 */
#include "engine/ui/Text.hpp"
#include "profile/UpdateStats.hpp"
#include "support/MenuScene.hpp"
#include "ui/menu/Statistics.hpp"

#include <array>
#include <gtest/gtest.h>
#include <limits>

namespace {

using game::UpdateStats;

struct FloatCase {
    float value;
    const char* shown;
};

class GeneralFormat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(GeneralFormat, SevenSignificantDigitsNoTrailingZerosAndADot) {
    EXPECT_EQ(UpdateStats::general(GetParam().value), GetParam().shown);
}

// The limit is seven significant digits: 1234567 still prints in full, while 12345678 needs eight
// and turns into 1.234568e+07, rounded in the last place. Negative zero loses its sign, and NaN
// and the infinities print as words.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralFormat,
    ::testing::Values(FloatCase{0.0f, "0"}, FloatCase{-0.0f, "0"}, FloatCase{12.5f, "12.5"},
                      FloatCase{3.0f, "3"}, FloatCase{100.0f, "100"}, FloatCase{0.01f, "0.01"},
                      FloatCase{0.1f, "0.1"}, FloatCase{99.99f, "99.99"}, FloatCase{123.45f, "123.45"},
                      FloatCase{-2.5f, "-2.5"}, FloatCase{1234567.0f, "1234567"},
                      FloatCase{12345678.0f, "1.234568e+07"}, FloatCase{0.00001f, "1e-05"},
                      FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                      FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
                      FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"}));

// The statistics screen hidden under the canvas, its fourteen labels in field order, and the menu's
// statistics button.
class StatisticsScreen : public testsupport::MenuScene {
protected:
    // populate has to be set before load(), which builds the scene with it and so fills screen,
    // stats and labels.
    StatisticsScreen() {
        populate = [this] {
            screen = &panel("Stats", false);
            stats = &screen->addComponent<UpdateStats>();
            for (std::size_t i = 0; i < kLabels.size(); ++i) {
                labels[i] = &engine.createObject(kLabels[i], screen).addComponent<engine::Text>();
                // Entry i of kLabels, kFields and labels belongs together, so the three must keep
                // one order; the expected arrays in the tests follow it too. Index 12 is air and
                // 13 is altitude.
                stats->*kFields[i] = labels[i];
            }
            button("Statistics", {640, 360}, menu).gameObject().addComponent<game::Statistics>();
        };
        load();
    }
    std::array<std::string, 14> shown() const {
        std::array<std::string, 14> out;
        for (std::size_t i = 0; i < labels.size(); ++i) out[i] = labels[i]->text();
        return out;
    }
    // Only the step from hidden to shown refreshes the labels, so an open screen is hidden first.
    void reopen() {
        screen->setActive(false);
        screen->setActive(true);
    }

    static constexpr std::array<const char*, 14> kLabels{
        "tgames",   "sumd",  "tcoins",    "trims",      "thits", "tfflips", "tbflips",
        "distance", "coins", "backflips", "frontflips", "hits",  "air",     "altitude"};
    static constexpr std::array<engine::Ref<engine::Text> UpdateStats::*, 14> kFields{
        &UpdateStats::tgames, &UpdateStats::sumd,      &UpdateStats::tcoins,     &UpdateStats::trims,
        &UpdateStats::thits,  &UpdateStats::tfflips,   &UpdateStats::tbflips,    &UpdateStats::distance,
        &UpdateStats::coins,  &UpdateStats::backflips, &UpdateStats::frontflips, &UpdateStats::hits,
        &UpdateStats::air,    &UpdateStats::altitude};

    engine::GameObject* screen = nullptr;
    UpdateStats* stats = nullptr;
    std::array<engine::Text*, 14> labels{};
};

TEST_F(StatisticsScreen, AFreshProfileShowsZeroEverywhereWithUnitsRightAfter) {
    screen->setActive(true);
    EXPECT_EQ(shown(), (std::array<std::string, 14>{"0", "0m", "0", "0", "0", "0", "0", "0m", "0", "0", "0",
                                                    "0", "0s", "0m"}));
}

TEST_F(StatisticsScreen, EachLabelShowsItsOwnFieldWhenTheScreenIsShown) {
    game::UserData& p = profile();
    p.tgames = 1;
    p.sumd = -20;
    p.tcoins = 3;
    p.trims = 4;
    p.thits = 5;
    p.tfflips = 6;
    p.tbflips = 7;
    // The largest int has to come out in full with its unit, and the negative totals with their
    // sign.
    p.rlongest = 2147483647;
    p.rcoins = 9;
    p.rback = 10;
    p.rfront = 11;
    p.rhits = -12;
    p.rair = 3.0f;
    p.ralt = 12.5f;
    screen->setActive(true);
    const std::array<std::string, 14> expected{"1",           "-20m", "3",  "4",  "5",   "6",  "7",
                                               "2147483647m", "9",    "10", "11", "-12", "3s", "12.5m"};
    EXPECT_EQ(shown(), expected);

    p.tgames = 99;
    p.ralt = 0.25f;
    frame();
    EXPECT_EQ(shown(), expected) << "not refreshed while open";
    reopen();
    EXPECT_EQ(labels[0]->text(), "99");
    EXPECT_EQ(labels[13]->text(), "0.25m");
}

TEST_F(StatisticsScreen, WithoutAProfileTheLabelsStayAsTheyWere) {
    labels[12]->setText("-");
    // The screen is activated with no profile alive; the dash set above is text the screen would
    // not produce for air, so it shows that the label was left alone.
    engine.destroy(game::UserData::Instance->gameObject());
    screen->setActive(true);
    EXPECT_EQ(labels[12]->text(), "-");
}

TEST_F(StatisticsScreen, TheButtonClicksReportsAndLeavesTheMenu) {
    engine.find("Statistics")->getComponent<game::Statistics>()->statistics();
    EXPECT_EQ(journal.take(), (std::vector<std::string>{"click", "Button:Statistics"}));
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_FALSE(screen->activeSelf()) << "the scene's own binding shows the screen";
    frame();
    EXPECT_EQ(builds, 1) << "no reload";
}

} // namespace
