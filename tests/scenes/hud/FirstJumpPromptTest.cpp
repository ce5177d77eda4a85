// The "HOLD TO FLY" prompt in the real game scene: it tells a new player to hold from the end of the
// countdown, on the ramp already, goes at the first press, and comes back when the hero lies still with a
// full bar.
#include "game/run/FirstJumpPrompt.hpp"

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
#include "scenes/GameScene.hpp"
#include "support/DirectJump.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

class FirstJumpPromptScene : public testing::Test {
protected:
    void SetUp() override {
        stage = testsupport::startDirectJump(engine, 0, input);
        ASSERT_NE(stage, nullptr);
        stage->scoreManager->setActive(false); // no rims or boosts to change the bar
        auto* component = engine.findObjectOfType<game::FirstJumpPrompt>(true);
        ASSERT_NE(component, nullptr);
        prompt = component->prompt.get();
        holder = stage->controller()->holder.get();
        ASSERT_NE(prompt, nullptr);
        ASSERT_NE(holder, nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(driver::kHeadlessFrameTime);
    }
    void press(bool down) { input->state().key(engine::Key::Space) = down; }
    /// Runs until the ramp lets the hero go, checking that the prompt waits for the countdown's end and then
    /// shows on the ramp.
    void rideTheRamp() {
        bool shownOnRamp = false;
        while (stage->controller()->onRamp() && engine.timeState().time < 15.0f) {
            const bool counting = !stage->controller()->enabled() || stage->countdown->timer > 0.0f;
            if (counting) {
                EXPECT_FALSE(prompt->activeSelf()) << "no prompt in the countdown";
            }
            shownOnRamp = shownOnRamp || prompt->activeSelf();
            frames(1);
        }
        EXPECT_TRUE(shownOnRamp) << "the prompt shows on the ramp, before the first flight";
        ASSERT_LT(engine.timeState().time, 15.0f) << "the ramp released the hero";
        frames(1);
    }
    /// Puts the hero down, upright, on the flat ground past the start line and lets it settle.
    void lieStill() {
        testsupport::setHeroDown(*stage, 0, 25.0f);
        frames(90);
        ASSERT_LT(stage->hero()->speed(), game::FirstJumpPrompt::kStillSpeed);
    }

    engine::Engine engine{4};
    engine::ScriptedInput* input = nullptr;
    game::RunStage* stage = nullptr;
    engine::GameObject* prompt = nullptr;
    engine::GameObject* holder = nullptr;
};

TEST_F(FirstJumpPromptScene, ShowsFromTheRampUntilTheFirstPress) {
    rideTheRamp();
    EXPECT_TRUE(prompt->activeSelf()) << "released and never pressed";
    EXPECT_FALSE(holder->activeSelf()) << "the rest hint is another panel";
    press(true);
    frames(3);
    EXPECT_FALSE(prompt->activeSelf()) << "gone while the player holds";
    press(false);
    frames(30);
    EXPECT_FALSE(prompt->activeSelf()) << "the flying hero needs no prompt once the player has pressed";
}

TEST_F(FirstJumpPromptScene, ComesBackOnlyWhenTheHeroLiesStillWithAFullBar) {
    rideTheRamp();
    press(true);
    frames(3);
    press(false);

    lieStill();
    stage->bar->setValue(100.0f);
    frames(1);
    EXPECT_TRUE(prompt->activeSelf()) << "lying still with a full bar";

    stage->bar->setValue(60.0f);
    frames(1);
    EXPECT_FALSE(prompt->activeSelf()) << "a bar the player has used: no prompt";
    EXPECT_FALSE(holder->activeSelf());

    stage->bar->setValue(5.0f);
    frames(1);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_TRUE(holder->activeSelf()) << "nearly empty: the rest hint, not the prompt";

    stage->bar->setValue(100.0f);
    press(true);
    frames(1);
    EXPECT_FALSE(prompt->activeSelf()) << "a press takes the prompt away at once";
}

} // namespace
