#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "game/run/AddBoost.hpp"
#include "game/run/AddCoins.hpp"
#include "game/run/AddCoinsLast.hpp"
#include "game/run/AddRing.hpp"
#include "profile/UserData.hpp"
#include "scenes/pickups/PickupPrefabs.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;

struct Census {
    std::size_t objects = 0;
    std::size_t bodies = 0;
    std::size_t pickups = 0; ///< coins, boosts and rims alive
};

Census census(engine::Engine& e) {
    Census c;
    c.objects = e.objects().size();
    c.bodies = engine::PhysicsWorld::of(e).bodyCount();
    for (const char* tag : {"coin", "boost", "ring"}) c.pickups += e.findGameObjectsWithTag(tag).size();
    return c;
}

// The scene's spawners and templates over a long flight at full speed, the camera on the hero: however far
// it goes, what stays alive is the stretch around the hero, so a frame costs the same at 20 km as at 1 km.
TEST(SpawnBound, LongFlightKeepsLivePickupsAndBodiesBounded) {
    game::UserData::Instance.reset();
    engine::Engine engine(7);
    scenes::registerPickupPrefabs(engine);
    GameObject& hero = engine.createObject("hero");
    GameObject& cam = engine.createObject("camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>().orthographicSize = 5.5f;
    const scenes::HeroBodies heroes{&hero, &hero, &hero, &hero};
    scenes::addCoinSpawners(engine.createObject("runState"), heroes);
    scenes::addSlotSpawners(engine.createObject("ScoreM"), heroes);

    constexpr float kSpeed = 100.0f; // the most a body moves
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kFlight = 20000.0f;
    Census early{}, late{};
    std::size_t furthestCoinSeen = 0;
    float x = -5.0f;
    for (long frame = 0; x < kFlight; ++frame) {
        x += kSpeed * kFrame;
        // Climbs and dives so both coin spawners' heights come into view.
        const float y = 45.0f + 40.0f * std::sin(x * 0.002f);
        hero.transform().setPosition({x, y, 0.0f});
        cam.transform().setPosition({x + 3.0f, y, -10.0f});
        engine.frame(kFrame);
        Census now = census(engine);
        Census& band = x < kFlight * 0.25f ? early : late;
        band.objects = std::max(band.objects, now.objects);
        band.bodies = std::max(band.bodies, now.bodies);
        band.pickups = std::max(band.pickups, now.pickups);
        if (frame % 600 == 0) {
            for (GameObject* c : engine.findGameObjectsWithTag("coin")) {
                furthestCoinSeen =
                    std::max(furthestCoinSeen, static_cast<std::size_t>(c->transform().position().x));
            }
        }
    }

    EXPECT_GT(furthestCoinSeen, static_cast<std::size_t>(kFlight * 0.95f)) << "spawning went on all the way";
    EXPECT_GT(early.pickups, 20u);
    // Nothing piles up: the busiest moment late in the flight is no busier than early on (sets vary in size).
    EXPECT_LE(late.pickups, early.pickups * 3 / 2);
    EXPECT_LE(late.objects, early.objects * 3 / 2);
    EXPECT_LE(late.bodies, early.bodies * 3 / 2);
    EXPECT_LT(late.bodies, 400u) << "every coin is two static bodies";

    // What the hero just flew past is still there while it can be seen.
    std::size_t nearby = 0;
    for (GameObject* c : engine.findGameObjectsWithTag("coin")) {
        const float cx = c->transform().position().x;
        nearby += cx > x - 25.0f && cx < x ? 1 : 0;
    }
    EXPECT_GT(nearby, 0u);
}

} // namespace
