// The run start on a bare stage, without the game scene: the chosen hero and only it is flown.
#include "game/flow/RunStart.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/RunStage.hpp"

#include <gtest/gtest.h>

namespace {

/// Four inactive rigs with a main body each, an inactive run state and a switched-off camera follow.
struct BareStage {
    BareStage() {
        engine::GameObject& world = engine.createObject("World");
        stage = &world.addComponent<game::RunStage>();
        for (int kind = 0; kind < game::kHeroCount; ++kind) {
            engine::GameObject& rig = engine.createObject("rig", &world);
            engine::GameObject& body = engine.createObject("body", &rig);
            stage->bodies[kind] = &body.addComponent<engine::Rigidbody2D>();
            stage->rigs[kind] = rig;
            rig.setActive(false);
        }
        engine::GameObject& run = engine.createObject("ScoreManager", &world);
        run.setActive(false);
        stage->scoreManager = run;
        auto& follow = engine.createObject("camera").addComponent<game::CameraFollow>();
        follow.setEnabled(false);
        stage->follow = &follow;
    }

    engine::Engine engine{1};
    game::RunStage* stage = nullptr;
};

TEST(RunStart, OpensTheRunForTheChosenHeroAndFallsBackToTheGiraffe) {
    struct Case {
        int hero;
        int flown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.hero);
        BareStage s;
        game::openRun(s.engine, *s.stage, c.hero);
        for (int kind = 0; kind < game::kHeroCount; ++kind)
            EXPECT_EQ(s.stage->rigs[kind]->activeSelf(), kind == c.flown) << kind;
        EXPECT_EQ(s.stage->hero(), s.stage->bodies[c.flown].get()) << "the camera follows the flown hero";
        EXPECT_EQ(s.stage->heroKind(), c.flown);
        EXPECT_TRUE(s.stage->follow->enabled());
        EXPECT_TRUE(s.stage->scoreManager->activeSelf());
    }
}

} // namespace
