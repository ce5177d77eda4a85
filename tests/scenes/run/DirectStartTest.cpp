// A jump started with --run stands in for the menus: from the moment the countdown wakes the hero, it must
// ride the ramp and leave it exactly as a jump started through the menus does, or every bot jump and
// balancing figure taken with --run describes another game than the one players play.
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/tables/HeroTraits.hpp"
#include "scenes/GameScene.hpp"
#include "support/DirectJump.hpp"
#include "support/GameMenu.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Fixed steps from the hero's wake: the ramp ride, the release and the first of the flight over the bowl.
constexpr std::size_t kSteps = 200;

/// The flown hero's main body before every fixed step once its controller runs, nobody pressing anything.
class LaunchProbe : public engine::Component {
public:
    engine::Ref<game::RunStage> stage;
    std::vector<std::string> poses;

protected:
    void fixedUpdate() override {
        game::RunStage* s = stage.get();
        const game::GiraffeControl* control = s ? s->controller() : nullptr;
        if (!control || !control->enabled() || poses.size() >= kSteps) return;
        const engine::Transform& t = s->hero()->transform();
        std::ostringstream pose;
        // Hexadecimal floats: the same launch is the same to the last bit.
        pose << std::hexfloat << t.position().x << ' ' << t.position().y << ' ' << t.rotation();
        poses.push_back(pose.str());
    }
};

std::vector<std::string> record(engine::Engine& engine, game::RunStage& stage,
                                const std::function<void()>& frame) {
    auto& probe = engine.createObject("LaunchProbe").addComponent<LaunchProbe>();
    probe.stage = stage;
    for (int i = 0; i < 60 * 20 && probe.poses.size() < kSteps; ++i) frame();
    return probe.poses;
}

struct LaunchFromMenus : testsupport::GameMenu, testing::WithParamInterface<int> {};

TEST_P(LaunchFromMenus, IsTheLaunchOfADirectStart) {
    const int hero = GetParam();
    std::vector<std::string> direct;
    {
        engine::Engine e{3};
        engine::ScriptedInput* keys = nullptr;
        game::RunStage* stage = testsupport::startDirectJump(e, hero, keys);
        ASSERT_NE(stage, nullptr);
        direct = record(e, *stage, [&] { e.frame(driver::kHeadlessFrameTime); });
    }
    testsupport::MenuScene::resetProcessState();

    open();
    profile().chero = hero;
    click("Single");
    key(engine::Key::Enter); // Play
    click("ChallengePanel");
    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->heroKind(), hero);
    const std::vector<std::string> menus = record(engine, *stage, [&] { frame(); });
    EXPECT_FALSE(stage->controller()->onRamp()) << "the steps compared reach past the release";

    ASSERT_EQ(direct.size(), kSteps);
    ASSERT_EQ(menus.size(), kSteps);
    for (std::size_t i = 0; i < kSteps; ++i)
        ASSERT_EQ(direct[i], menus[i]) << "step " << i << " after the wake";
}

INSTANTIATE_TEST_SUITE_P(Heroes, LaunchFromMenus, testing::Range(0, game::kHeroCount));

} // namespace
