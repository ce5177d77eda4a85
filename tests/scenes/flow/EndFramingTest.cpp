// At the end of a jump the end window must not hide the hero: on a wide screen and an upright one, every part
// of the hero's rig lies on the screen and outside the window once it has shown.
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "support/GameMenu.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Size {
    int w, h;
};

class EndFraming : public testsupport::GameMenu, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        engine::Screen::setSize(GetParam().w, GetParam().h);
        open();
    }
    void TearDown() override { engine::Screen::setSize(1280, 720); }
};

TEST_P(EndFraming, TheHeroLiesBesideTheEndWindowNotUnderIt) {
    // Keys only: the fixture's clicks assume the 1280x720 window.
    key(engine::Key::Enter); // Single is in focus
    ASSERT_TRUE(shown("HeroSelect"));
    key(engine::Key::Enter); // and then Play
    ASSERT_TRUE(shown("ChallengePanel"));
    key(engine::Key::Space);
    ASSERT_FALSE(shown("ChallengePanel"));
    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    input->state().key(engine::Key::Space) = true;
    frames(180);
    ASSERT_TRUE(runUntil([&] { return stage->bar->value() <= 0.0f; }, 60 * 120));
    input->state().key(engine::Key::Space) = false;
    ASSERT_TRUE(runUntil([&] { return shown("EndWindow"); }, 60 * 600)) << "the jump never ended";
    frames(60); // the camera eases over in half a second

    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float s = engine::Canvas::scaleFactor();
    const auto r = object("EndWindow")->getComponent<engine::RectTransform>()->canvasRect();
    const float left = r.x * s;
    const float top = static_cast<float>(engine::Screen::height()) - (r.y + r.h) * s;
    const float right = left + r.w * s;
    const float bottom = top + r.h * s;
    const engine::GameObject* rig = stage->controller()->gameObject().parent();
    ASSERT_NE(rig, nullptr);
    for (const engine::GameObject* part : rig->children()) {
        if (!part->getComponent<engine::Rigidbody2D>()) continue;
        const engine::Vec2 at = camera->worldToScreen(part->transform().position());
        SCOPED_TRACE(part->name() + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
        EXPECT_GE(at.x, 0.0f);
        EXPECT_LE(at.x, static_cast<float>(engine::Screen::width()));
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LE(at.y, static_cast<float>(engine::Screen::height()));
        EXPECT_FALSE(at.x > left && at.x < right && at.y > top && at.y < bottom) << "under the end window";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EndFraming,
                         testing::Values(Size{1280, 720}, Size{640, 360}, Size{800, 600}, Size{720, 1280}),
                         [](const testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
