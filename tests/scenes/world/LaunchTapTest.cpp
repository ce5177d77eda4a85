// A new player taps and holds wherever they like on the ramp. Every hero, tapped once at some moment of the
// ramp ride and then held until the bar is empty, must still fly a real jump.
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"
#include "game/tables/HeroTraits.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kTapSeconds = 0.15;
/// Let go this long between the tap and the hold, as a player who looks before pressing again would.
constexpr double kGapSeconds = 0.3;
constexpr int kLeastMetres = 50;

/// A jump's clock from the moment the countdown lets input through.
struct JumpClock {
    game::RunStage* stage = nullptr;
    game::GiraffeControl* control = nullptr;
    double open = -1.0;

    /// Seconds since input opened; negative while the controller is off or the countdown runs.
    double tick(engine::Engine& e) {
        stage = game::RunStage::find(e);
        control = stage ? stage->controller() : nullptr;
        if (!control || !control->enabled()) return -1.0;
        const double now = e.timeState().time;
        if (open < 0.0 && stage->countdown->timer <= 0.0f) open = now;
        return open < 0.0 ? -1.0 : now - open;
    }
};

/// Seconds from the countdown's end to the release when nobody touches anything.
double rideSeconds(int hero) {
    engine::Engine engine(1);
    driver::JumpPlan plan;
    plan.hero = hero;
    plan.autoplay = false;
    plan.maxFrames = 1200;
    JumpClock clock;
    double ride = -1.0;
    plan.stopAfter = [&](engine::Engine& e) {
        const double t = clock.tick(e);
        if (t >= 0.0 && !clock.control->onRamp()) ride = t;
        return ride >= 0.0;
    };
    driver::playJump(engine, plan);
    return ride;
}

/// One jump of `hero`: a 0.15 s tap `tapAt` seconds after the countdown ends, then a hold until the bar is
/// empty, then hands off.
game::JumpSummary tappedJump(int hero, double tapAt) {
    engine::Engine engine(1);
    auto input = std::make_unique<engine::ScriptedInput>();
    engine::ScriptedInput& keys = *input;
    engine.input().setSource(std::move(input));
    driver::JumpPlan plan;
    plan.hero = hero;
    plan.autoplay = false;
    plan.maxFrames = 60 * 120;
    JumpClock clock;
    plan.stopAfter = [&](engine::Engine& e) {
        const double t = clock.tick(e);
        const bool tapping = t >= tapAt && t < tapAt + kTapSeconds;
        const bool holding = t >= tapAt + kTapSeconds + kGapSeconds && clock.stage->bar->value() > 0.0f;
        keys.state().key(engine::Key::Space) = tapping || holding;
        return false;
    };
    return driver::playJump(engine, plan);
}

/// The tap moments, on the 0.1 s grid from the end of the countdown to the release: every third one in the
/// suite, all of them when RAMPFLIGHT_LAUNCH_GRID=full asks for the whole table.
std::vector<double> tapMoments(double ride) {
    const char* grid = std::getenv("RAMPFLIGHT_LAUNCH_GRID");
    const int every = grid && std::string(grid) == "full" ? 1 : 3;
    std::vector<double> at;
    for (int tenth = 0; tenth * 0.1 < ride; tenth += every) at.push_back(tenth * 0.1);
    return at;
}

class LaunchTap : public testing::TestWithParam<int> {};

TEST_P(LaunchTap, ATapAnywhereOnTheRampThenAHoldStillFlies) {
    const int hero = GetParam();
    const double ride = rideSeconds(hero);
    ASSERT_GT(ride, 0.0) << "the ramp released the hero on its own";
    for (double at : tapMoments(ride)) {
        game::JumpSummary s = tappedJump(hero, at);
        std::cout << game::heroTraits(hero).name << " tap " << at << " s: " << s.toJson() << '\n';
        EXPECT_GE(s.distance, kLeastMetres) << "tap at " << at << " s of a " << ride << " s ride";
    }
}

INSTANTIATE_TEST_SUITE_P(Heroes, LaunchTap, testing::Range(0, game::kHeroCount));

} // namespace
