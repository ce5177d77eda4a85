/*
 * Drives the follow camera in a small hero rig, frame by frame, and checks its limits, smoothing,
 * zoom and choice of hero. Position and zoom are tested by moving the body or setting its velocity
 * and running frames. Smoothing and the choice of hero are tested by changing the settings and
 * calling updateHero, which reads them again.
 */
#include "HeroRig.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::CameraFollow;
using game::ScoreManager;
using testrig::HeroRig;

class Camera : public testing::Test {
protected:
    void SetUp() override {
        rig.control->setEnabled(false); // only the camera moves things here
    }
    /// Puts the hero's main body at a world position, at rest.
    void heroAt(float x, float y) {
        // The rig places the body relative to its group, so the group's position is taken off to
        // end up at the world position asked for.
        const engine::Vec3 origin = rig.group->transform().position();
        rig.place(x - origin.x, y - origin.y);
    }
    engine::Vec3 cameraPos() { return rig.camera->transform().position(); }

    HeroRig rig;
};

TEST_F(Camera, NeverShowsLeftOfItsLimitOrBelowIt) {
    heroAt(-100.0f, -100.0f);
    // Checked on each frame and not just at the end, so that the smoothing cannot overshoot a
    // limit on the way.
    for (int i = 0; i < 60; ++i) {
        rig.frames(1);
        ASSERT_GE(cameraPos().x, CameraFollow::kMinX);
        ASSERT_GE(cameraPos().y, CameraFollow::kMinY);
    }
    // Plain numbers instead of the constants, so a change to the limits themselves is noticed too.
    EXPECT_FLOAT_EQ(cameraPos().x, -18.0f);
    EXPECT_FLOAT_EQ(cameraPos().y, -1.0f);
    EXPECT_FLOAT_EQ(cameraPos().z, -22.4f) << "depth is left alone";
}

TEST_F(Camera, ClosesItsShareOfTheDistanceEachFrame) {
    heroAt(10.0f, 10.0f);
    const engine::Vec3 before = cameraPos();
    rig.frames(1);
    // The share is of the distance left: with 0.4, a camera at 0 and the hero at 10 would move to
    // 4 in one frame.
    const float k = rig.follow->lerpKoefX;
    EXPECT_NEAR(cameraPos().x, before.x + (10.0f - before.x) * k, 1e-4f);
    EXPECT_NEAR(cameraPos().y, before.y + (10.0f - before.y) * rig.follow->lerpKoefY, 1e-4f);
}

TEST_F(Camera, ZoomsOutOnlyWhileTheHeroIsFasterThanTheThreshold) {
    heroAt(0.0f, 0.0f);
    rig.body->setVelocity({20.0f, 0.0f});
    rig.frames(1);
    // A tenth of the gap between the two sizes is closed each frame: 3.3 + 2.2 * 0.1 = 3.52 after
    // the first.
    EXPECT_NEAR(rig.camera->orthographicSize, 3.3f + (5.5f - 3.3f) * 0.1f, 1e-4f);
    // After 81 frames in all, 2.2 * 0.9^81 is left of the gap, less than 0.001, well within the
    // tolerance.
    rig.frames(80);
    EXPECT_NEAR(rig.camera->orthographicSize, 5.5f, 0.01f);

    // 15 is not above the threshold while 20 is, so the size heads back to 3.3 by the same tenth a
    // frame.
    rig.body->setVelocity({15.0f, 0.0f});
    const float fast = rig.camera->orthographicSize;
    rig.frames(1);
    EXPECT_NEAR(rig.camera->orthographicSize, fast + (3.3f - fast) * 0.1f, 1e-4f);

    const float size = rig.camera->orthographicSize;
    // Fast enough to zoom out, so the size can stay put just because the hero is inactive.
    rig.body->setVelocity({30.0f, 0.0f});
    rig.main->setActive(false);
    rig.frames(5);
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, size) << "no zoom while the followed hero is inactive";
}

TEST_F(Camera, SmoothingFollowsTheModeAndTheThrustPowerup) {
    struct Case {
        int multi;
        int bought4;
        float smoothing;
    };
    // Levels 1 and 2 raise the smoothing in single mode; levels outside that, such as 3 or -1,
    // give the plain 0.4, and so does any level tried with another mode.
    for (const Case& c : {Case{0, 0, 0.4f}, Case{0, 1, 0.5f}, Case{0, 2, 0.6f}, Case{0, 3, 0.4f},
                          Case{0, -1, 0.4f}, Case{1, 2, 0.4f}, Case{2, 1, 0.4f}}) {
        // Both are static and outlast a case, so each case sets the two of them.
        ScoreManager::multi = c.multi;
        ScoreManager::bought4 = c.bought4;
        rig.follow->updateHero();
        EXPECT_FLOAT_EQ(rig.follow->lerpKoefX, c.smoothing)
            << "multi " << c.multi << " bought4 " << c.bought4;
        EXPECT_FLOAT_EQ(rig.follow->lerpKoefY, c.smoothing);
    }
}

TEST_F(Camera, FollowsTheHeroTheProfileChose) {
    // The index is the profile's hero number: 0 is the rig's own body, then rhino, pug and croco.
    engine::Rigidbody2D* heroes[4] = {rig.body, nullptr, nullptr, nullptr};
    const char* names[] = {"rhino", "pug", "croco"};
    for (int i = 1; i < 4; ++i) {
        heroes[i] = &rig.engine.createObject(names[i - 1]).addComponent<engine::Rigidbody2D>();
    }
    rig.follow->rhino = heroes[1];
    rig.follow->pug = heroes[2];
    rig.follow->croco = heroes[3];
    // Each pick differs from the one before, so a call that changed nothing would fail. The last
    // pick, 1, is the hero that the unknown number below must leave in place.
    for (int pick : {2, 0, 3, 1}) {
        rig.profile->chero = pick;
        rig.follow->updateHero();
        EXPECT_EQ(rig.follow->player.get(), heroes[pick]) << "chero " << pick;
    }
    rig.profile->chero = 7;
    rig.follow->updateHero();
    EXPECT_EQ(rig.follow->player.get(), heroes[1]) << "an unknown hero keeps the last one";
}

} // namespace
