#pragma once

#include "support/DirectJump.hpp"

#include <gtest/gtest.h>

namespace testsupport {

/// Each hero (the test's parameter) in a direct jump with no pickups, its countdown over, set down on its
/// feet on the flat ground past the first metre.
class StandingHero : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        stage = startDirectJump(engine, GetParam(), input);
        ASSERT_NE(stage, nullptr);
        stage->scoreManager->setActive(false); // no pickups or rims to touch
        ASSERT_TRUE(runPastCountdown(engine, *stage));
        setDown(25.0f);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(driver::kHeadlessFrameTime);
    }
    void setDown(float x) { setHeroDown(*stage, GetParam(), x); }

    engine::Engine engine{4};
    engine::ScriptedInput* input = nullptr;
    game::RunStage* stage = nullptr;
};

} // namespace testsupport
