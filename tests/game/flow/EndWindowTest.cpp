/*
 * Opens the end-of-run window on chosen run results and checks what it shows, pays and saves. The
 * fixture builds a bare window through the scene's build hook and leaves it inactive. Tests set
 * the run record and the profile first and then call open(), because activation is the moment the
 * window reads them, settles the three challenge slots and writes the profile. The last test
 * drives the window with input instead and watches whether its scene is replaced.
 */
#include "engine/ui/Image.hpp"
#include "game/flow/ChallengeScene.hpp"
#include "game/flow/UpdateEnd.hpp"
#include "game/run/EndOfJump.hpp"
#include "game/tables/ChallengeTables.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using game::challenges;
using game::UpdateEnd;
using SM = game::ScoreManager;
namespace t = game::challengetables;

TEST(EndWindowReadoutTest, HundredthsAreCutAndPrintedWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* shown;
    };
    // Rounding would give 3.46s, 1s and 1234.57s for the first, third and last values. 0.004 has
    // nothing left after the cut, so the decimal point goes as well and 0s remains.
    const Case cases[] = {
        {3.456f, "3.45s"}, {12.0f, "12s"}, {0.999f, "0.99s"},       {0.1f, "0.1s"},
        {57.5f, "57.5s"},  {0.004f, "0s"}, {1234.567f, "1234.56s"},
    };
    for (const Case& c : cases) EXPECT_EQ(UpdateEnd::hundredths(c.value, "s"), c.shown) << c.value;
}

class EndWindowTest : public ::testing::Test {
protected:
    EndWindowTest() {
        // Only stored here. It must be in place before scene.load() below, which runs it and so
        // fills the window reference.
        scene.build = [this](engine::Engine& e) {
            engine::GameObject& w = e.createObject("EndWindow");
            auto& end = w.addComponent<UpdateEnd>();
            for (auto* field : {&end.distance, &end.coins, &end.front, &end.back, &end.hits, &end.rims,
                                &end.air, &end.altitude})
                *field = e.createObject("readout", &w).addComponent<engine::Text>();
            end.titles = scene.texts(w, "title");
            end.descriptions = scene.texts(w, "description");
            end.costs = scene.texts(w, "cost");
            for (int i = 0; i < 3; ++i) {
                end.ticks.emplace_back(e.createObject("tick", &w));
                end.icons.emplace_back(e.createObject("icon", &w).addComponent<engine::Image>());
            }
            // The two sprites have no texture, only names, which is how iconOf tells which one a
            // slot was given.
            end.completed = engine::Sprite(nullptr, "completed");
            end.notc = engine::Sprite(nullptr, "notc");
            end.ch = *e.find("challenges")->getComponent<challenges>();
            end.record = e.createObject("record", &w);
            // Left closed, so that nothing is read or paid until a test has set its values and
            // calls open().
            w.setActive(false);
            window = end;
        };
        scene.load();
    }

    // Opens the window on the run record as it stands.
    void open() {
        // Taken before activation, because the saves happen during it; a later reading would count
        // them as old.
        writesBefore = scene.storage.writes;
        window->gameObject().setActive(true);
    }
    int saves() const { return scene.storage.writes - writesBefore; }
    std::string iconOf(int slot) const { return window->icons[slot]->sprite.name(); }
    bool tickOn(int slot) const { return window->ticks[slot]->activeSelf(); }

    testsupport::ChallengeScene scene;
    engine::Ref<UpdateEnd> window;
    int writesBefore = 0;
};

TEST_F(EndWindowTest, ShowsTheEightReadouts) {
    SM::distance = 245;
    SM::coins = 31;
    SM::frontflips = 2;
    SM::backflips = 3;
    SM::hits = 9;
    SM::rims = 4;
    SM::longestair = 3.456f;
    SM::altitude = 12.0f;
    open();
    EXPECT_EQ(window->distance->text(), "245m");
    EXPECT_EQ(window->coins->text(), "31");
    EXPECT_EQ(window->front->text(), "2");
    EXPECT_EQ(window->back->text(), "3");
    EXPECT_EQ(window->hits->text(), "9");
    EXPECT_EQ(window->rims->text(), "4");
    EXPECT_EQ(window->air->text(), "3.45s");
    EXPECT_EQ(window->altitude->text(), "12m");
}

TEST_F(EndWindowTest, OnlyAJumpLongerThanTheBestIsMarkedAsANewBest) {
    struct Case {
        int distance;
        int bestBefore;
        bool marked;
    };
    // Once the bookkeeping has run, both 301 against 300 and 300 against 300 leave the record
    // equal to the distance, so comparing the two at opening cannot decide the mark.
    const Case cases[] = {
        {301, 300, true}, {300, 300, false}, {299, 300, false}, {1, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        // The case before left the window open, and activating an active object would not open it
        // again.
        window->gameObject().setActive(false);
        SM::distance = c.distance;
        scene.profile().rlongest = c.bestBefore;
        game::EndOfJump::run(); // the bookkeeping raises the record before the window opens
        open();
        EXPECT_EQ(window->record->activeSelf(), c.marked) << c.distance << " against " << c.bestBefore;
    }
}

TEST_F(EndWindowTest, AllThreeMetArePaidOnceEachWithASaveEachAndThreeDistinctNewKinds) {
    game::UserData& p = scene.profile();
    p.cash = 100;
    // The slots start with kinds 0, 1 and 2 at level 0, so entry 0 of each table is the target.
    // The values equal the targets exactly, which must already count as met.
    SM::distance = t::kJumpX[0];
    SM::coins = t::kCoinsX[0];
    SM::boosts = t::kBoostsX[0];
    // Every other kind would be met too, so a redrawn kind tested in the same pass would be paid.
    SM::rims = SM::backflips = SM::frontflips = SM::hits = 100000;
    SM::altitude = SM::longestair = 100000.0f;
    open();
    // Each price is in the sum once; paying a slot twice, or paying a freshly drawn kind, would
    // give more.
    EXPECT_EQ(p.cash, 100 + t::kJumpCX[0] + t::kCoinsCX[0] + t::kBoostsCX[0]);
    EXPECT_EQ(saves(), 3);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(tickOn(slot)) << slot;
        EXPECT_EQ(iconOf(slot), "completed") << slot;
    }
    EXPECT_NE(p.ch1, 0);
    EXPECT_NE(p.ch2, 1);
    EXPECT_NE(p.ch3, 2);
    EXPECT_EQ((std::set<int>{p.ch1, p.ch2, p.ch3}).size(), 3u);
    // Exactly the three played kinds moved up.
    const int levels[] = {p.unlocked0, p.unlocked1, p.unlocked2, p.unlocked3, p.unlocked4,
                          p.unlocked5, p.unlocked6, p.unlocked7, p.unlocked8};
    for (int kind = 0; kind < 9; ++kind) EXPECT_EQ(levels[kind], kind < 3 ? 1 : 0) << kind;
    // The window still shows what was played.
    EXPECT_EQ(window->titles[0]->text(), "JUMP CHALLENGE");
    EXPECT_EQ(window->titles[1]->text(), "COINS CHALLENGE");
    // The boosts level is already 1 by now, yet the price shown is still that of level 0, the one
    // played.
    EXPECT_EQ(window->costs[2]->text(), std::to_string(t::kBoostsCX[0]));
}

TEST_F(EndWindowTest, OnlyTheMetSlotIsReplaced) {
    game::UserData& p = scene.profile();
    p.ch1 = 5;
    p.ch2 = 3;
    p.ch3 = 7;
    // Level 2 makes entry 2 of the rings table the target, so one rim less than that is a miss.
    p.unlocked3 = 2;
    SM::backflips = t::kBackflipsX[0];
    SM::rims = t::kRingsX[2] - 1;
    // The largest float below the target: the closest possible miss.
    SM::longestair = std::nextafter(static_cast<float>(t::kAirX[0]), 0.0f);
    open();
    EXPECT_EQ(saves(), 1);
    // The new kind may be neither the one just met nor one that the other two slots still hold.
    EXPECT_TRUE(p.ch1 != 5 && p.ch1 != 3 && p.ch1 != 7) << p.ch1;
    EXPECT_EQ(p.ch2, 3);
    EXPECT_EQ(p.unlocked3, 2);
    EXPECT_EQ(p.ch3, 7);
    EXPECT_EQ(p.unlocked5, 1);
    EXPECT_TRUE(tickOn(0));
    EXPECT_FALSE(tickOn(1));
    EXPECT_FALSE(tickOn(2));
    EXPECT_EQ(iconOf(1), "notc");
    EXPECT_EQ(window->titles[1]->text(), "RINGS CHALLENGE");
    EXPECT_EQ(window->descriptions[1]->text(),
              "JUMP THROUGH AT LEAST " + std::to_string(t::kRingsX[2]) + " RIMS");
}

TEST_F(EndWindowTest, ReopeningClearsLastTimesTicksAndADamagedSlotKeepsItsTexts) {
    SM::distance = 100000;
    open();
    ASSERT_TRUE(tickOn(0));
    window->gameObject().setActive(false);
    SM::distance = 0;
    // 42 lies outside the kinds 0 to 8, so the slot has no texts to show and no target to meet. It
    // must be left as it is, neither redrawn nor paid.
    scene.profile().ch2 = 42;
    window->titles[1]->setText("kept");
    open();
    EXPECT_FALSE(tickOn(0));
    EXPECT_EQ(iconOf(0), "notc");
    EXPECT_EQ(window->titles[1]->text(), "kept");
    EXPECT_EQ(scene.profile().ch2, 42);
    EXPECT_EQ(saves(), 0);
}

// What the tap sets, then whether the scene reloads 0.3 s after it.
TEST_F(EndWindowTest, ATapReloadsTheGameSceneThreeTenthsLater) {
    struct Case {
        const char* name;
        void (*tap)(engine::InputState&);
        bool restarts;
    };
    const Case cases[] = {
        {"mouse release", [](engine::InputState& s) { s.mouseReleased[0] = true; }, true},
        {"space release",
         [](engine::InputState& s) { s.keyReleased[static_cast<int>(engine::Key::Space)] = true; }, true},
        {"finger",
         [](engine::InputState& s) {
             s.touchSupported = true;
             s.touches.push_back({});
         },
         true},
        {"mouse press", [](engine::InputState& s) { s.mousePressed[0] = true; }, false},
        {"space press",
         [](engine::InputState& s) { s.keyPressed[static_cast<int>(engine::Key::Space)] = true; }, false},
    };
    for (const Case& c : cases) {
        scene.load();
        open();
        // Bound to this load's window before the tap. The window member is set again when the
        // scene is rebuilt, so it could not show that the old one is gone.
        engine::Ref<engine::GameObject> marker = window->gameObject();
        c.tap(scene.input());
        scene.engine.frame(0.1f);
        // Clears the input so that the tap lasts a single frame.
        scene.input() = {};
        scene.engine.frame(0.1f);
        // After the tap's own frame, 0.1 + 0.15 = 0.25 s have passed, just short of 0.3; the next
        // 0.1 makes 0.35 and crosses it.
        scene.engine.frame(0.15f);
        EXPECT_TRUE(marker) << c.name << ": 0.25 s after the tap";
        scene.engine.frame(0.1f);
        EXPECT_EQ(!marker, c.restarts) << c.name << ": 0.35 s after the tap";
    }
}

} // namespace
