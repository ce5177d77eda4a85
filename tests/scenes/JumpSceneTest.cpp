/*
 * Plays jumps in the game scene without a human player and checks both the summary a jump returns
 * and the scene objects around it. The first tests go through botJump and see nothing but the
 * summary; later ones hold the engine themselves, so that they can look up its RunStage, wire a
 * component into it or hold a key down. Tests on the GameScene fixture load the scene directly and
 * must call build first, because stage is null until then. Where a test steps the engine itself,
 * it uses the fixed driver::kHeadlessFrameTime, not the wall clock.
 */
#include "driver/JumpSession.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Slider.hpp"
#include "game/flow/enableEndWindow.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"
#include "game/tables/HeroTraits.hpp"
#include "profile/UserData.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/heroes/HeroRig.hpp"
#include "scenes/world/WorldLayout.hpp"
#include "support/DirectJump.hpp"
#include "ui/Sounds.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using driver::JumpPlan;
using game::JumpSummary;

// Each call builds and drops its own engine, so just the summary outlives it. A test that has to
// look at the scene after the jump calls driver::playJump on an engine it holds.
game::JumpSummary botJump(int hero, std::uint64_t seed) {
    engine::Engine engine(seed);
    JumpPlan plan;
    plan.hero = hero;
    return driver::playJump(engine, plan);
}

class BotJump : public testing::TestWithParam<int> {};

// A whole jump per hero, twice: the bot flies it to the end, and the same seed gives the same jump.
TEST_P(BotJump, EndsAtRestAndRepeatsExactly) {
    const int hero = GetParam();
    game::JumpSummary first = botJump(hero, 7);
    game::JumpSummary again = botJump(hero, 7);
    EXPECT_EQ(first.end, "rest");
    EXPECT_EQ(first.hero, hero);
    // The comparison is strict, so a jump that used up the plan's whole frame budget fails here.
    EXPECT_LT(first.frames, JumpPlan{}.maxFrames);
    EXPECT_GT(first.distance, 50) << first.toJson();
    // Comparing the JSON text covers every field it carries in one go. Numbers are rounded on the
    // way out, so a difference smaller than the rounding does not show.
    EXPECT_EQ(first.toJson(), again.toJson());
}

// The end of testing::Range is exclusive: the parameters run from 0 to kHeroCount - 1, and a hero
// added to the count is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Heroes, BotJump, testing::Range(0, game::kHeroCount));

TEST(BotJumpSeeds, ThePugOfSeedTenCountsItsLandingsAndItsAirtime) {
    // This jump once reported no hit and no airtime in 43 s: the pug slid on its feet, below a trigger that
    // did not reach the ground, so no landing ever registered.
    game::JumpSummary s = botJump(2, 10);
    EXPECT_EQ(s.end, "rest");
    EXPECT_GT(s.hits, 0) << s.toJson();
    EXPECT_GT(s.longestair, 1.0f) << s.toJson();
}

TEST(BotJumpSeeds, OtherGroundGivesAnotherJump) {
    // The seed shapes the hills, so two seeds should not fly exactly the same jump.
    EXPECT_NE(botJump(1, 3).toJson(), botJump(1, 11).toJson());
}

TEST(JumpSummaryLine, IsOneJsonObjectWithItsKeysInOrder) {
    game::JumpSummary s;
    s.hero = 2;
    s.seed = 9;
    s.seconds = 12.3456;
    s.altitude = 1.005f;
    s.end = "rest";
    std::string line = s.toJson();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // ordered_json keeps the keys in the order of the text. Plain nlohmann::json sorts them by
    // name, which would make the order check below meaningless.
    auto j = nlohmann::ordered_json::parse(line);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected = {"hero",      "seed",     "frames",     "seconds", "distance",
                                               "coins",     "boosts",   "rims",       "hits",    "frontflips",
                                               "backflips", "altitude", "longestair", "end"};
    EXPECT_EQ(keys, expected);
    // 12.3456 is written with two decimals and rounds up to 12.35.
    EXPECT_DOUBLE_EQ(j["seconds"].get<double>(), 12.35);
    EXPECT_EQ(j["end"], "rest");
}

TEST(HeadlessJump, WithoutAPlayerTheRampLaunchesAndTheJumpEndsByItself) {
    engine::Engine engine(5);
    JumpPlan plan;
    // With autoplay off no bot steers the jump, so both the launch and the end have to come from
    // the scene itself. The cap of 3600 frames is there to stop a jump that never settles, and the
    // test fails if it is reached.
    plan.autoplay = false;
    plan.maxFrames = 60 * 60;
    game::JumpSummary s = driver::playJump(engine, plan);
    EXPECT_EQ(s.end, "rest") << "the hero lying still with a full bar ended the jump";
    EXPECT_LT(s.frames, plan.maxFrames);
    EXPECT_GT(s.distance, 0) << "the ramp launched the hero on its own";
}

TEST(PlayedJump, AnyKeyAfterTheEndStartsTheNextJump) {
    engine::Engine engine(7);
    JumpPlan plan;
    plan.hero = 2;
    ASSERT_EQ(driver::playJump(engine, plan).end, "rest");
    // The reference turns false once its stage is destroyed, which is what ends the wait below; a
    // raw pointer would dangle instead. If the scene is not rebuilt, the loop gives up after 240
    // frames and the check after it fails.
    engine::Ref<game::RunStage> over = game::RunStage::find(engine);
    // The bot waits a little on the end panel, then presses Enter like a player would.
    for (int i = 0; i < 240 && over; ++i) engine.frame(driver::kHeadlessFrameTime);
    EXPECT_FALSE(over) << "the scene was rebuilt";
    // The stage has to be looked up again, since the rebuilt scene has a new one. It must be back
    // at the countdown and still fly hero 2, the one the plan asked for.
    game::RunStage* next = game::RunStage::find(engine);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->jumpOver());
    EXPECT_TRUE(next->countdown->enabled());
    EXPECT_EQ(next->hero(), next->bodies[2].get());
}

TEST(PlayedJump, TheEndOfAJumpStartsTheEndTransition) {
    engine::Engine engine(7);
    JumpPlan plan;
    // Declared outside the callback so that it lasts from one call to the next: it is empty on the
    // first call, which does the wiring, and set on later ones, which then skip it.
    engine::Ref<game::enableEndWindow> transition;
    plan.stopAfter = [&](engine::Engine& e) {
        if (!transition) {
            game::RunStage* stage = game::RunStage::find(e);
            auto& t = stage->endManager->addComponent<game::enableEndWindow>();
            // Switched off before it listens, so finding it enabled after the jump shows that a
            // jumpEnded signal started it.
            t.setEnabled(false);
            // Wired as the menu's run wires it: every hero's end of jump starts it.
            for (const auto& body : stage->bodies)
                t.listen(body->getComponent<game::GiraffeControl>()->jumpEnded);
            transition = t;
        }
        // False lets the jump go on; the callback is used here to reach into the running scene,
        // not to stop it.
        return false;
    };
    ASSERT_EQ(driver::playJump(engine, plan).end, "rest");
    ASSERT_TRUE(transition);
    EXPECT_TRUE(transition->enabled());
}

TEST(PlayedJump, HoldingSpaceAfterTheReleaseThrustsAndBurnsEnergy) {
    engine::Engine engine(3);
    scenes::registerScenes(engine, {true, 1, {}});
    auto input = std::make_unique<engine::ScriptedInput>();
    // The reference is taken before the pointer is moved away. The engine owns the input from then
    // on, and keys stays valid as long as this source is not replaced.
    engine::ScriptedInput& keys = *input;
    engine.input().setSource(std::move(input));
    engine.loadSceneNow(scenes::kGameScene);
    game::RunStage* stage = game::RunStage::find(engine);
    ASSERT_NE(stage, nullptr);
    // Two things can end this wait: the hero passing the release point, or 20 s of engine time.
    // The assertion after the loop tells them apart, so a hero stuck on the ramp fails the test
    // instead of hanging it.
    while (stage->hero()->transform().localPosition().x < scenes::layout::kReleaseX &&
           engine.timeState().time < 20.0f)
        engine.frame(driver::kHeadlessFrameTime);
    ASSERT_LT(engine.timeState().time, 20.0f) << "the ramp launched the hero";
    // No rim may refill the bar meanwhile.
    stage->scoreManager->setActive(false);
    // Switching off the score manager does not remove the rims already placed, so these are
    // destroyed one by one.
    for (engine::GameObject* rim : engine.findGameObjectsWithTag("ring")) engine.destroy(*rim);
    const float before = stage->bar->value();
    // The key stays down for all 120 frames, as nothing sets it back. The bar must lose more than
    // 5 in that time.
    keys.state().key(engine::Key::Space) = true;
    for (int i = 0; i < 120; ++i) engine.frame(driver::kHeadlessFrameTime);
    EXPECT_LT(stage->bar->value(), before - 5.0f);
    EXPECT_TRUE(stage->hero()->gameObject().child(0).activeSelf()) << "the flame burns";
}

/// The game scene as the direct start leaves it, one frame in.
class GameScene : public testing::Test {
protected:
    // A fatal gtest assertion returns from the function it stands in, so build has to return void.
    void build(int hero) {
        scenes::registerScenes(engine, {true, hero, {}});
        engine.loadSceneNow(scenes::kGameScene);
        engine.frame(driver::kHeadlessFrameTime);
        stage = game::RunStage::find(engine);
        ASSERT_NE(stage, nullptr);
    }
    engine::Engine engine{4};
    // Points into the scene the engine owns, so it is good only until that scene is replaced.
    game::RunStage* stage = nullptr;
};

TEST_F(GameScene, DirectStartFliesTheAskedHeroAndCountsDown) {
    build(3);
    // The rigs of all heroes exist in the scene, and exactly the asked one is active: for hero 3
    // the checks expect false, false, false, true from index 0 on.
    for (int i = 0; i < game::kHeroCount; ++i) EXPECT_EQ(stage->rigs[i]->activeSelf(), i == 3) << i;
    EXPECT_EQ(stage->hero(), stage->bodies[3].get());
    ASSERT_TRUE(game::UserData::Instance);
    EXPECT_EQ(game::UserData::Instance->chero, 0) << "flying a hero on request does not make it the choice";
    EXPECT_TRUE(stage->follow->enabled());
    EXPECT_TRUE(stage->ingame->activeInHierarchy());
    EXPECT_TRUE(stage->countdown->enabled());
    EXPECT_GT(stage->countdown->timer, 0.0f);
    EXPECT_FALSE(stage->controller()->enabled()) << "the countdown wakes the hero 2.4 s in";
    EXPECT_FALSE(stage->jumpOver());
}

TEST_F(GameScene, EveryRigIsBuiltTheWayTheControllerExpects) {
    build(0);
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        SCOPED_TRACE(kind);
        engine::GameObject& rig = *stage->rigs[kind];
        rig.setActive(true);
        // Child 0 is the main body with the controller; the children after it are the parts hinged
        // to the rig, at least three of them.
        ASSERT_GE(rig.childCount(), 4u);
        engine::GameObject& main = rig.child(0);
        ASSERT_NE(main.getComponent<game::GiraffeControl>(), nullptr);
        ASSERT_NE(main.getComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_FALSE(main.getComponent<engine::Rigidbody2D>()->freezeRotation());
        ASSERT_GE(main.childCount(), 3u);
        // The order of these children is part of the contract, since they are reached by index:
        // the thrust test above takes child 0 for the flame.
        EXPECT_EQ(main.child(0).name(), "fire");
        EXPECT_NE(main.child(1).getComponent<engine::ParticleSystem>(), nullptr);
        EXPECT_EQ(main.child(2).name(), "arrows");
        int triggers = 0;
        int solids = 0;
        for (const auto& c : main.components()) {
            // The cast to the base class counts colliders of every shape. The main body needs
            // exactly one trigger and one solid collider.
            if (auto* col = dynamic_cast<engine::Collider2D*>(c.get()))
                (col->isTrigger() ? triggers : solids)++;
        }
        EXPECT_EQ(triggers, 1);
        EXPECT_EQ(solids, 1);
        // The start pose: on the deck at the top of the ramp, left of the release point.
        EXPECT_LT(main.transform().localPosition().x, scenes::layout::kReleaseX);
        for (std::size_t i = 1; i < rig.childCount(); ++i) {
            engine::GameObject& part = rig.child(i);
            SCOPED_TRACE(part.name());
            EXPECT_TRUE(part.getComponent<engine::Rigidbody2D>()->freezeRotation());
            auto* joint = part.getComponent<engine::HingeJoint2D>();
            ASSERT_NE(joint, nullptr);
            EXPECT_TRUE(joint->useLimits);
            EXPECT_LT(joint->lowerAngle, joint->upperAngle);
        }
        // No part of a rig collides with another part of it.
        for (auto* col : rig.getComponentsInChildren<engine::Collider2D>(true)) {
            EXPECT_EQ(col->group, scenes::heroCollisionGroup(kind));
            EXPECT_LT(col->group, 0);
        }
        // Leaves one rig active at a time while the loop runs. Rig 0, which build had switched on,
        // is off after the first round too, and nothing later in this test needs it.
        rig.setActive(false);
    }
}

TEST_F(GameScene, TheRigsHandleDifferently) {
    build(0);
    std::vector<float> masses;
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        // The weight is summed from the trait tables, main body plus all parts, and not read from
        // the bodies in the scene.
        float total = 0.0f;
        const game::HeroTraits& h = game::heroTraits(kind);
        total += h.body.mass;
        for (const auto& p : h.parts) total += p.mass;
        masses.push_back(total);
    }
    EXPECT_GT(masses[1], masses[0]) << "the rhino is the heaviest";
    EXPECT_GT(masses[1], masses[3]);
    EXPECT_LT(masses[2], masses[0]) << "the pug is the lightest";
    EXPECT_GT(game::heroTraits(3).body.size.x, 4.0f * game::heroTraits(3).body.size.y)
        << "the croco is long and flat";
}

TEST_F(GameScene, SoundObjectHoldsTheNineSlotsInOrder) {
    build(0);
    engine::GameObject* sm = engine.findWithTag("SM");
    ASSERT_NE(sm, nullptr);
    ASSERT_NE(sm->getComponent<game::Sounds>(), nullptr);
    const char* names[] = {"thrust",  "boost", "rim",      "coin",    "runOver",
                           "hitHard", "click", "purchase", "hitLight"};
    // A new sound slot stops the build here until its clip name is added to the list, whose order
    // is the slot order.
    static_assert(std::size(names) == game::kSoundSlotCount);
    for (int i = 0; i < static_cast<int>(game::kSoundSlotCount); ++i) {
        engine::AudioSource* src = game::Sounds::slot(sm, i);
        ASSERT_NE(src, nullptr) << i;
        ASSERT_NE(src->clip, nullptr) << i;
        EXPECT_EQ(src->clip->name(), names[i]);
        EXPECT_GT(src->clip->length(), 0.01f) << names[i];
        // Checked both ways: the thrust sound has to loop, and every other slot must not.
        EXPECT_EQ(src->loop, i == game::slotIndex(game::SoundSlot::Thrust)) << names[i];
    }
    // One past the last slot gives null rather than some other source.
    EXPECT_EQ(game::Sounds::slot(sm, static_cast<int>(game::kSoundSlotCount)), nullptr);
    // Slots are counted per object, so the countdown has its own 0 and 1, apart from the nine
    // above.
    engine::GameObject& countdown = stage->countdown->gameObject();
    ASSERT_NE(game::Sounds::slot(&countdown, 1), nullptr);
    EXPECT_EQ(game::Sounds::slot(&countdown, 0)->clip->name(), "countdownBeep");
    EXPECT_EQ(game::Sounds::slot(&countdown, 1)->clip->name(), "countdownGo");
}

TEST_F(GameScene, TheBackWallAndTheGroundAreWhereTheHeroLooksForThem) {
    build(1);
    engine::GameObject* wall = engine.findWithTag("backSiena");
    ASSERT_NE(wall, nullptr);
    EXPECT_LT(wall->transform().position().x, stage->hero()->position().x);
    engine::GameObject* ground = engine.find("ground");
    ASSERT_NE(ground, nullptr);
    // Resets both counters, so it can be called again after the ground has changed. A chunk counts
    // as a chain if it carries an edge collider; hills are the children of chunks, and each name
    // comparison adds 0 or 1.
    auto count = [&](int& chains, int& hills) {
        chains = 0;
        hills = 0;
        for (engine::GameObject* chunk : ground->children()) {
            EXPECT_EQ(chunk->name(), "ground");
            if (chunk->getComponent<engine::EdgeCollider2D>()) ++chains;
            for (engine::GameObject* c : chunk->children()) hills += c->name() == "hill";
        }
    };
    int chains = 0;
    int hills = 0;
    count(chains, hills);
    EXPECT_GE(chains, 2);
    // The first hill stands past the landing zone: the ground streams it in as the hero comes.
    testsupport::setHeroDown(*stage, 1, scenes::layout::kGround.firstHillX);
    // A single frame has to be enough for the ground to notice the moved hero and add the hill.
    engine.frame(driver::kHeadlessFrameTime);
    count(chains, hills);
    EXPECT_GE(hills, 1);
}

} // namespace
