/*
 * Drives the end-of-jump transition frame by frame and checks what it opens or restores. Once
 * enabled, it closes the camera in and, when more than two seconds have passed, acts on the static
 * multi and multiTurns values. Single player gets the end window, the sixth two-player turn gets
 * the match result, and earlier turns get a full reset and the turn panel. The fixture loads the
 * scene in its starting state and then disturbs it, so a reset has something to undo.
 */
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Slider.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/ChallengeScene.hpp"
#include "game/flow/enableEndWindow.hpp"
#include "game/run/AddBoost.hpp"
#include "game/run/AddRing.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/Setup.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using game::enableEndWindow;
using SM = game::ScoreManager;
namespace tags = game::tags;

// The pieces the transition switches and puts back: a camera, a two-part hero rig, the backgrounds, the
// spawners, leftover pickups and the windows it opens.
class EndTransitionTest : public ::testing::Test {
protected:
    // The builder must be set before load(), which calls it. The poses given inside it are the
    // ones a reset has to return to; those set after the load stand for the end of a jump.
    EndTransitionTest() {
        scene.build = [this](engine::Engine& e) {
            engine::GameObject& cam = e.createObject("camera");
            cam.setTag(tags::kMainCamera);
            camera = cam.addComponent<engine::Camera>();
            follow = cam.addComponent<game::CameraFollow>();

            engine::GameObject& rig = e.createObject("rig");
            rig.addComponent<game::Setup>();
            engine::GameObject& body = e.createObject("body", &rig);
            // Left of where the camera stops, so its follow, switched on again, keeps it at the start.
            body.transform().setLocalPosition({-30.0f, 2.0f, 0.0f});
            hero = body.addComponent<engine::Rigidbody2D>();
            hero->setFreezeRotation(true);
            control = body.addComponent<game::GiraffeControl>();
            // Off from the start; the test between turns switches it on, so that finding it off
            // afterwards is the transition's doing.
            control->setEnabled(false);
            engine::GameObject& leg = e.createObject("leg", &rig);
            leg.transform().setLocalPosition({3.0f, 4.0f, 0.0f});
            leg.transform().setLocalRotation(30.0f);
            leg.addComponent<engine::Rigidbody2D>();
            follow->giraffe = *hero;
            follow->player = *hero;

            engine::GameObject& fonas = e.createObject("fonas");
            fonas.setTag(tags::kRunBackground);
            for (int i = 0; i < 3; ++i) {
                auto& r = e.createObject("layer", &fonas).addComponent<engine::SpriteRenderer>();
                // Neither part matches an offset expected after a reset, so a layer that was
                // skipped shows up.
                r.ensureMaterial().textureOffset = {0.25f, 0.5f};
            }
            engine::GameObject& sm = e.createObject("ScoreM");
            sm.setTag(tags::kScoreManager);
            for (game::SlotSpawner* s :
                 {static_cast<game::SlotSpawner*>(&sm.addComponent<game::AddBoost>()),
                  static_cast<game::SlotSpawner*>(&sm.addComponent<game::AddRing>())}) {
                s->setEnabled(false);
                // The two values differ so that the reset can be seen: perspective has to come
                // back from 900 to the 10 kept here.
                s->tempPerspective = 10.0f;
                s->perspective = 900.0f;
            }
            // One leftover of each pickup, with the tag serving as the object's name too.
            for (const char* tag : {tags::kBoost, tags::kRim, tags::kCoin}) e.createObject(tag).setTag(tag);

            auto& end = e.createObject("endManager").addComponent<enableEndWindow>();
            end.endWindow = e.createObject("endWindow");
            end.multi = e.createObject("turnPanel");
            end.gameOver = e.createObject("gameOver");
            end.ingame = e.createObject("ingame");
            end.ex = e.createObject("ex");
            end.bar = e.createObject("bar").addComponent<game::Energy>();
            // Hidden at first, so a window found active later was opened by the transition.
            for (auto* o : {&end.endWindow, &end.multi, &end.gameOver}) (*o)->setActive(false);
            // Must stay off until jumpOver(), or its delay would already run during the frame that
            // load() steps.
            end.setEnabled(false);
            transition = end;
        };
        scene.load();
        // The jump moved the hero, scrolled the backgrounds and drained the bar.
        hero->gameObject().transform().setLocalPosition({500.0f, 40.0f, 0.0f});
        hero->setFreezeRotation(false);
        // Children keep their order of creation: the body is child 0 and the leg child 1.
        engine::GameObject& leg = hero->gameObject().parent()->child(1);
        leg.transform().setLocalPosition({510.0f, 30.0f, 0.0f});
        leg.transform().setLocalRotation(170.0f);
        // Both flags are now the reverse of their start: the body was frozen and the leg was not.
        // A reset that gave all parts the same flag would fail on one of them.
        leg.getComponent<engine::Rigidbody2D>()->setFreezeRotation(true);
        transition->bar->setValue(0.0f);
        // A value other than zero shows whether the run was kept, as in single player, or cleared
        // for the next turn.
        SM::distance = 321;
    }

    // The hero controller's part: the jump is over.
    void jumpOver() {
        // Switched off here, so finding the follow on again after a reset is the transition's
        // work.
        follow->setEnabled(false);
        transition->setEnabled(true);
    }
    bool active(const engine::Ref<engine::GameObject>& o) const { return o->activeSelf(); }

    testsupport::ChallengeScene scene;
    engine::Ref<engine::Camera> camera;
    engine::Ref<game::CameraFollow> follow;
    engine::Ref<engine::Rigidbody2D> hero;
    engine::Ref<game::GiraffeControl> control;
    engine::Ref<enableEndWindow> transition;
};

TEST_F(EndTransitionTest, ZoomsForTwoSecondsThenOpensTheEndWindowInSinglePlayer) {
    camera->orthographicSize = 10.0f;
    jumpOver();
    // Hidden as soon as the transition is enabled, before a frame has run.
    EXPECT_FALSE(active(transition->ex));
    // Quarter seconds add up exactly: eight frames make 2 s, which is not yet more than the delay.
    for (int frame = 1; frame <= 8; ++frame) {
        scene.engine.frame(0.25f);
        // It closes in to the view of a resting hero and no further.
        EXPECT_FLOAT_EQ(camera->orthographicSize,
                        std::max(transition->closestSize, 10.0f - 4.0f * 0.25f * static_cast<float>(frame)))
            << frame;
        EXPECT_FALSE(active(transition->endWindow)) << frame;
        EXPECT_TRUE(transition->enabled()) << frame;
    }
    // The ninth frame brings the time to 2.25 s, the first value past the delay.
    scene.engine.frame(0.25f);
    EXPECT_TRUE(active(transition->endWindow));
    EXPECT_FALSE(active(transition->ingame));
    EXPECT_TRUE(active(transition->ex));
    EXPECT_FALSE(transition->enabled());
    EXPECT_FLOAT_EQ(camera->orthographicSize, transition->closestSize);
    EXPECT_FALSE(active(transition->multi));
    EXPECT_FALSE(active(transition->gameOver));
    // The run must survive in single player; only the reset between turns clears it.
    EXPECT_EQ(SM::distance, 321);

    // The zoom stops with it, and the next jump's transition lasts the full delay again. A hero that came to
    // rest under a closer view than that keeps it: the zoom never turns the view inside out past zero.
    scene.engine.frame(0.25f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, transition->closestSize);
    transition->endWindow->setActive(false);
    // Already closer than closestSize, so the zoom must neither go on nor pull the view back out
    // to that size.
    camera->orthographicSize = 2.0f;
    jumpOver();
    // Eight frames again stay just within the delay. If the time from the first transition were
    // kept, the window would open early here.
    for (int frame = 1; frame <= 8; ++frame) scene.engine.frame(0.25f);
    EXPECT_FALSE(active(transition->endWindow));
    scene.engine.frame(0.25f);
    EXPECT_TRUE(active(transition->endWindow));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.0f);
}

TEST_F(EndTransitionTest, AfterTheSixthTwoPlayerJumpTheMatchResultOpens) {
    // The other two-player tests use 1; a value of 2 must lead to the match result as well.
    SM::multi = 2;
    SM::multiTurns = 6;
    jumpOver();
    for (int frame = 0; frame < 9; ++frame) scene.engine.frame(0.25f);
    EXPECT_TRUE(active(transition->gameOver));
    EXPECT_FALSE(active(transition->ingame));
    EXPECT_FALSE(active(transition->endWindow));
    EXPECT_FALSE(active(transition->multi));
    // The counter stays on the last turn and doesn't run on to 7.
    EXPECT_EQ(SM::multiTurns, 6);
}

TEST_F(EndTransitionTest, BetweenTwoPlayerJumpsEverythingGoesBackForTheNextTurn) {
    SM::multi = 1;
    SM::multiTurns = 3;
    // The controller starts disabled in this fixture, so without this line the check that it ends
    // up off would prove nothing.
    control->setEnabled(true);
    jumpOver();
    for (int frame = 0; frame < 9; ++frame) scene.engine.frame(0.25f);
    engine::Engine& e = scene.engine;

    EXPECT_EQ(SM::multiTurns, 4);
    EXPECT_EQ(SM::distance, 0);
    EXPECT_TRUE(active(transition->multi));
    // Unlike at the end of a match, the in-game display stays on, because another jump follows.
    EXPECT_TRUE(active(transition->ingame));
    EXPECT_TRUE(active(transition->ex));
    EXPECT_FALSE(active(transition->endWindow));
    EXPECT_FALSE(active(transition->gameOver));
    EXPECT_FALSE(control->enabled());

    EXPECT_EQ(e.findWithTag(tags::kBoost), nullptr);
    EXPECT_EQ(e.findWithTag(tags::kRim), nullptr);
    EXPECT_NE(e.findWithTag(tags::kCoin), nullptr) << "coins are not the transition's to clear";

    engine::GameObject& rig = *hero->gameObject().parent();
    // These are the poses from the scene's builder, not the (500, 40) and (510, 30) where the jump
    // left the parts.
    EXPECT_EQ(rig.child(0).transform().localPosition(), (engine::Vec3{-30.0f, 2.0f, 0.0f}));
    EXPECT_EQ(rig.child(1).transform().localPosition(), (engine::Vec3{3.0f, 4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(rig.child(1).transform().localRotation(), 30.0f);
    EXPECT_TRUE(hero->freezeRotation());
    EXPECT_FALSE(rig.child(1).getComponent<engine::Rigidbody2D>()->freezeRotation());

    const engine::Vec3 at = camera->gameObject().transform().position();
    // The reset turns the follow on again, and it leaves x alone only because the body is back at
    // -30, to the left of the camera.
    EXPECT_FLOAT_EQ(at.x, -18.0f);
    EXPECT_FLOAT_EQ(at.z, -22.4f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.3f);
    EXPECT_TRUE(follow->enabled());

    engine::GameObject& fonas = *e.findWithTag(tags::kRunBackground);
    // Listed in child order: only the first layer starts with a shift, the other two start at
    // zero.
    const engine::Vec2 offsets[] = {{0.6f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fonas.child(i).getComponent<engine::SpriteRenderer>()->ensureMaterial().textureOffset,
                  offsets[i])
            << i;
    EXPECT_FLOAT_EQ(transition->bar->value(), 100.0f);
    engine::GameObject& sm = *e.findWithTag(tags::kScoreManager);
    // Both spawners take their perspective back from tempPerspective, which is 10 for each.
    EXPECT_FLOAT_EQ(sm.getComponent<game::AddBoost>()->perspective, 10.0f);
    EXPECT_FLOAT_EQ(sm.getComponent<game::AddRing>()->perspective, 10.0f);
}

TEST_F(EndTransitionTest, TheTurnCounterRunsFromOneToSixOverAMatch) {
    SM::multi = 1;
    SM::multiTurns = 1;
    std::vector<int> seen;
    for (int jump = 1; jump <= 6; ++jump) {
        // Noted before the jump, so the list holds the turn being played, not the one the
        // transition moves on to.
        seen.push_back(SM::multiTurns);
        // Closes the panel left open by the previous turn; otherwise it would still be active
        // after the sixth jump and the check would fail.
        transition->multi->setActive(false);
        jumpOver();
        for (int frame = 0; frame < 9; ++frame) scene.engine.frame(0.25f);
        // Jumps 1 to 5 open the turn panel and raise the counter, from 1 up to 6. The sixth opens
        // the match result instead and leaves the counter at 6.
        EXPECT_EQ(active(transition->multi), jump < 6) << jump;
        EXPECT_EQ(active(transition->gameOver), jump == 6) << jump;
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(SM::multiTurns, 6);
}

} // namespace
