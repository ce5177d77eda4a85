// The two presentation helpers of the run: the direction marker over a resting hero and the refill label
// beside the energy bar.
#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiKit.hpp"
#include "ui/EnergyGain.hpp"
#include "ui/RestingMarker.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// Makes the marker a child of the hero, 1.5 along its local x axis, so that by default it turns
// with the body and sits ahead of the nose.
struct DirectionMarker : ::testing::Test {
    engine::Engine engine;
    engine::Rigidbody2D* body = nullptr;
    GameObject* marker = nullptr;

    DirectionMarker() {
        // There is no ground here, so without this the hero would fall and never count as still.
        engine::PhysicsWorld::of(engine).setGravity({0.0f, 0.0f});
        GameObject& hero = engine.createObject("body");
        // Nose down, as a hero often ends up lying on a slope.
        hero.transform().setPosition({10.0f, 2.0f, 0.0f});
        hero.transform().setRotation(-60.0f);
        body = &hero.addComponent<engine::Rigidbody2D>();
        marker = &engine.createObject("arrows", &hero);
        marker->transform().setLocalPosition({1.5f, 0.0f, 0.0f});
        marker->addComponent<game::RestingMarker>();
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(kFrame);
    }
};

TEST_F(DirectionMarker, PointsUpOverAStillHeroAndAlongTheNoseInFlight) {
    run(90);
    // The remainder makes angles a full turn apart equal, so 450 passes as well as 90.
    EXPECT_NEAR(std::remainder(marker->transform().rotation() - 90.0f, 360.0f), 0.0f, 1.0f);
    const engine::Vec3 above = marker->transform().position();
    EXPECT_NEAR(above.x, 10.0f, 0.05f);
    // In the flight pose the marker would be at about (10.75, 0.70), as 2 - 1.5 * sin 60° is 0.70.
    // A height above 2.5 at x 10 therefore proves that it moved.
    EXPECT_GT(above.y, 2.5f) << "over the body, not in the ground ahead of its nose";

    body->setVelocity({8.0f, 0.0f});
    run(90);
    EXPECT_EQ(marker->transform().localRotation(), 0.0f) << "along the nose again";
    EXPECT_FLOAT_EQ(marker->transform().localPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().y, 0.0f);
}

// This body does not move either, so stillness alone must not raise the marker.
TEST_F(DirectionMarker, AKinematicHeroOnTheDeckKeepsItsFlightPose) {
    body->setKinematic(true);
    run(60);
    EXPECT_EQ(marker->transform().localRotation(), 0.0f);
    EXPECT_FLOAT_EQ(marker->transform().localPosition().x, 1.5f);
}

struct RefillLabel : ::testing::Test {
    engine::Engine engine;
    engine::Slider* bar = nullptr;
    engine::Text* label = nullptr;

    RefillLabel() {
        engine.batch([&] {
            GameObject& canvas = engine.createObject("canvas");
            GameObject& barObj = engine::ui::node(canvas, "bar", {0.0f, 0.0f}, {}, {400.0f, 40.0f});
            bar = &barObj.addComponent<engine::Slider>();
            bar->setValue(100.0f);
            label = &engine::ui::label(engine::ui::node(canvas, "gain", {0.0f, 0.0f}, {}, {100.0f, 40.0f}),
                                       "", 30);
            auto& gain = barObj.addComponent<game::EnergyGain>();
            gain.bar = *bar;
            gain.label = *label;
        });
        // One frame passes with the bar at 100 before a test starts. That first value must not be
        // taken for a gain, as the test expects the label hidden.
        run(1);
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(kFrame);
    }
    bool shown() const { return label->gameObject().activeSelf(); }
};

TEST_F(RefillLabel, ARefillShowsItsSizeQuickRefillsAddUpAndTheLabelGoes) {
    EXPECT_FALSE(shown()) << "hidden at the start";
    // Drains 30 * 3 = 90 and leaves 10, so the later refills to 17, 28 and 48 stay well below the
    // starting value.
    for (int i = 0; i < 30; ++i) {
        bar->setValue(bar->value() - 3.0f); // thrust drains; no label for that
        run(1);
    }
    EXPECT_FALSE(shown());

    bar->setValue(bar->value() + 7.0f);
    run(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(label->text(), "+7");
    // Half a second later the label is still up, so the next refill is added to the sum: 7 + 11 =
    // 18.
    run(30);
    bar->setValue(bar->value() + 11.0f);
    run(1);
    EXPECT_EQ(label->text(), "+18") << "a second rim while the first gain shows";
    // About 90 frames, or 1.5 s. The cast cuts off any fraction, and the two extra frames make up
    // for a frame lost that way.
    run(int(1.5f / kFrame) + 2);
    EXPECT_FALSE(shown());

    // The label has gone by now, so the sum must restart: 20, not 38.
    bar->setValue(bar->value() + 20.0f);
    run(1);
    EXPECT_EQ(label->text(), "+20") << "a new gain starts from nothing";
}

} // namespace
