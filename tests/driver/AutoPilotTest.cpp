/*
 * Feeds the autopilot hand-made flight views and checks when it wants thrust and what it does with
 * the Space key. `wantsPress` decides from one view, while `poll` fetches a view through a
 * callback and writes the key into the input state. A second, optional callback tells whether a
 * panel is up, and a panel is answered with taps instead of thrust. Presses depend on earlier
 * calls, so the tapping tests count over many polls.
 */
#include "driver/AutoPilot.hpp"

#include <gtest/gtest.h>

namespace {

using driver::AutoPilot;
using driver::PilotView;

// A hero in free flight with energy left, where only the nose direction decides. Tests change
// single fields from here, so a different answer can be traced to that field.
PilotView flying(engine::Vec2 nose) {
    PilotView v;
    v.controllerOn = true;
    v.inputOpen = true;
    v.partsFrozen = false;
    v.x = 200.0f;
    v.nose = nose.normalized();
    v.energy = 50.0f;
    v.clearance = 30.0f;
    v.speed = 40.0f;
    return v;
}

struct Case {
    const char* what;
    PilotView view;
    bool press;
};

TEST(AutoPilot, HoldsThrustOnlyWhileItHelps) {
    PilotView waiting = flying({1, 1});
    waiting.controllerOn = false;
    PilotView counting = flying({1, 1});
    counting.inputOpen = false;
    PilotView onRamp = flying({1, 0.3f});
    onRamp.partsFrozen = true;
    onRamp.x = 5.0f;
    // Copies `onRamp` with its parts still frozen, so moving `x` from 5 to 9.5 is what allows
    // thrust.
    PilotView released = onRamp;
    released.x = 9.5f;
    PilotView empty = flying({1, 1});
    empty.energy = 0.0f;
    const Case cases[] = {
        {"nose up", flying({1, 0.5f}), true},
        {"nose up and backwards", flying({-1, 0.5f}), true},
        {"nose steeply up: thrust would only climb", flying({1, 2}), false},
        {"level: thrust lifts the nose from there", flying({1, 0}), true},
        {"nose a little down", flying({1, -0.2f}), true},
        {"nose down", flying({1, -0.5f}), false},
        {"hero not running yet", waiting, false},
        {"countdown still on", counting, false},
        {"on the ramp before the release point", onRamp, false},
        {"past the release point", released, true},
        {"bar empty", empty, false},
    };
    for (const Case& c : cases) {
        // A new pilot for each case, so that no state carries over from the one before.
        AutoPilot bot({});
        EXPECT_EQ(bot.wantsPress(c.view), c.press) << c.what;
    }
}

TEST(AutoPilot, OnTheGroundTapsSoEveryPressCanJump) {
    PilotView grounded = flying({1, -0.2f});
    grounded.clearance = 0.1f;
    AutoPilot bot({});
    int presses = 0;
    int releases = 0;
    bool last = false;
    // Counts changes of the key and not the polls it is held, since a key held throughout would
    // give one press and no release.
    for (int i = 0; i < 200; ++i) {
        bool now = bot.wantsPress(grounded);
        if (now && !last) ++presses;
        if (!now && last) ++releases;
        last = now;
    }
    EXPECT_GE(presses, 9);
    EXPECT_GE(releases, 9);

    // A nose this far down normally means no thrust, and the hero is well clear of the ground, so
    // the low speed alone causes the press.
    PilotView stuck = flying({1, -1});
    stuck.speed = 0.2f;
    EXPECT_TRUE(AutoPilot({}).wantsPress(stuck)) << "a hero at rest with energy left tries to jump";
}

TEST(AutoPilot, FeedsTheSpaceKeyAndAsksForTheNextJumpAfterTheEnd) {
    PilotView view = flying({1, 0.5f});
    // The callback captures `view` by reference, so later edits to it are seen at the next poll.
    AutoPilot bot([&view]() -> std::optional<PilotView> { return view; });
    engine::InputState state;
    bot.poll(state);
    EXPECT_TRUE(state.key(engine::Key::Space));
    view.nose = {1, -1};
    bot.poll(state);
    EXPECT_FALSE(state.key(engine::Key::Space));

    view.jumpOver = true;
    view.controllerOn = false;
    int tapped = 0;
    // `tapped` adds up the polls with the key down, so a total of 1 also means that the tap lasts
    // a single poll.
    for (int i = 0; i < AutoPilot::kRestartDelay + 10; ++i) {
        bot.poll(state);
        tapped += state.key(engine::Key::Space);
    }
    EXPECT_EQ(tapped, 1) << "one tap leaves the end panel";

    // With no view to fly by, the key must stay up.
    AutoPilot blind([]() -> std::optional<PilotView> { return std::nullopt; });
    blind.poll(state);
    EXPECT_FALSE(state.key(engine::Key::Space));
}

} // namespace

namespace {

TEST(AutoPilot, TapsAPanelWithAFreshPressEvenWhileThrustIsStillHeld) {
    PilotView view = flying({1, 0.5f});
    bool panel = false;
    AutoPilot bot([&view]() -> std::optional<PilotView> { return view; }, [&panel] { return panel; });
    engine::InputState state;
    bot.poll(state);
    ASSERT_TRUE(state.key(engine::Key::Space)) << "thrust";

    panel = true;
    int downs = 0;
    // Starts as true because thrust already holds the key; only a release followed by a new press
    // counts as a tap.
    bool last = true;
    // One round is `kTapHold` polls down and `kTapRest` up, so three rounds must give three
    // presses.
    for (int i = 0; i < 3 * (AutoPilot::kTapHold + AutoPilot::kTapRest); ++i) {
        bot.poll(state);
        const bool now = state.key(engine::Key::Space);
        if (i == 0) {
            EXPECT_FALSE(now) << "the held thrust is let go first";
        }
        downs += now && !last;
        last = now;
    }
    EXPECT_EQ(downs, 3) << "a tap each round while the panel stays up";

    AutoPilot menuOnly([]() -> std::optional<PilotView> { return std::nullopt; }, [] { return true; });
    int held = 0;
    for (int i = 0; i < AutoPilot::kTapHold + AutoPilot::kTapRest; ++i) {
        menuOnly.poll(state);
        held += state.key(engine::Key::Space);
    }
    EXPECT_EQ(held, AutoPilot::kTapHold) << "a panel is tapped when no hero is flown too";
}

} // namespace
