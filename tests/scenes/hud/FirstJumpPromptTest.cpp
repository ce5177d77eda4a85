// The "HOLD TO FLY" prompt in the real game scene: it tells a new player to hold after the release, goes at
// the first press, and comes back when the hero lies still with a full bar.
#include "game/run/FirstJumpPrompt.hpp"

#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/counter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/world/WorldLayout.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

namespace layout = scenes::layout;

class FirstJumpPromptScene : public testing::Test {
protected:
    void SetUp() override {
        scenes::registerScenes(engine, {true, 0, {}});
        auto source = std::make_unique<engine::ScriptedInput>();
        input = source.get();
        engine.input().setSource(std::move(source));
        engine.loadSceneNow(scenes::kGameScene);
        stage = game::RunStage::find(engine);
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
    /// Runs until the ramp lets the hero go, checking that the prompt stays away meanwhile.
    void rideTheRamp() {
        while (stage->controller()->onRamp() && engine.timeState().time < 15.0f) {
            EXPECT_FALSE(prompt->activeSelf()) << "no prompt on the ramp, at " << engine.timeState().time;
            frames(1);
        }
        ASSERT_LT(engine.timeState().time, 15.0f) << "the ramp released the hero";
        frames(1);
    }
    /// Puts the whole rig down, upright and still, on the flat ground past the start line.
    void lieStill() {
        engine::GameObject& rig = *stage->rigs[0];
        const engine::Vec3 main = rig.child(0).transform().localPosition();
        const float rest = layout::kGroundY + game::rigDepth(game::heroTraits(0)) + 0.3f;
        const engine::Vec3 by{25.0f - main.x, rest - main.y, 0.0f};
        for (std::size_t i = 0; i < rig.childCount(); ++i) {
            engine::Transform& t = rig.child(i).transform();
            t.setLocalPosition(t.localPosition() + by);
            t.setLocalRotation(0.0f);
            rig.child(i).getComponent<engine::Rigidbody2D>()->setVelocity({0.0f, 0.0f});
        }
        frames(90); // drops onto its feet and settles
        ASSERT_LT(stage->hero()->speed(), game::FirstJumpPrompt::kStillSpeed);
    }

    engine::Engine engine{4};
    engine::ScriptedInput* input = nullptr;
    game::RunStage* stage = nullptr;
    engine::GameObject* prompt = nullptr;
    engine::GameObject* holder = nullptr;
};

TEST_F(FirstJumpPromptScene, ShowsFromTheReleaseUntilTheFirstPress) {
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
