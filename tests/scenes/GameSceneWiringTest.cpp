// The game scene as the run start leaves it: spawners, backgrounds, reporter, powerups, rigs and flame wired
// the way the components expect, and a whole bot jump reaching the profile, analytics and game services.
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/AddBoost.hpp"
#include "game/run/AddCoins.hpp"
#include "game/run/AddCoinsLast.hpp"
#include "game/run/AddRing.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/CollectWithOtherParts.hpp"
#include "game/run/Energy.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/GameServiceIds.hpp"
#include "platform/AnalyticsFake.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/GameServicesFake.hpp"
#include "platform/StorageFake.hpp"
#include "profile/UserData.hpp"
#include "scenes/GameScene.hpp"
#include "services/AnalyticsLogs.hpp"
#include "support/DirectJump.hpp"
#include "support/ScopedServices.hpp"
#include "ui/CloudsOffsetChange.hpp"
#include "ui/FonasFollow.hpp"
#include "ui/ScaleX.hpp"
#include "ui/VerticalParallax.hpp"
#include "ui/fireAnimation.hpp"
#include "ui/flight/OffsetChange.hpp"
#include "ui/flight/scaleFire.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using SM = game::ScoreManager;
using Kind = platform::GameServicesFake::Call::Kind;

// Lets the tests index the six separate run copies. The array is filled anew on each call, so it
// holds the current values; slot must be 0 to 5.
int runPowerup(int slot) {
    const int run[] = {SM::bought0, SM::bought1, SM::bought2, SM::bought3, SM::bought4, SM::bought5};
    return run[slot];
}

/// The game scene over fake services, with the consent gate open.
class GameSceneWiring : public testing::Test {
protected:
    // The services are given by position, and the null leaves the second one unset.
    GameSceneWiring() : scoped_({&storage, nullptr, &analytics, &gameServices, &consent}) {}
    // The run copies are static and outlive the engine, so they are zeroed to keep one test's
    // powerups out of the next.
    ~GameSceneWiring() override {
        SM::bought0 = SM::bought1 = SM::bought2 = SM::bought3 = SM::bought4 = SM::bought5 = 0;
    }

    void build(scenes::LaunchOptions launch) {
        scenes::registerScenes(engine, launch);
        engine.loadSceneNow(scenes::kGameScene);
        // One frame lets the scene's components start, so the tests see the scene after the run
        // start and not as freshly built.
        engine.frame(driver::kHeadlessFrameTime);
        stage = game::RunStage::find(engine);
        ASSERT_NE(stage, nullptr);
    }

    /// A profile on the fake disk that owns these powerups.
    void saveProfileOwning(const game::Powerups& owned) {
        // A separate engine, so that this profile is gone on return and the scene under test loads
        // its own from the fake disk.
        engine::Engine setup;
        auto& profile = setup.createObject("UserData").addComponent<game::UserData>();
        // The frame comes before the values are set, so the profile's own startup is over and
        // cannot replace them.
        setup.frame(0.02f);
        for (int i = 0; i < game::kPowerupCount; ++i)
            profile.setBought(i, owned[static_cast<std::size_t>(i)]);
        profile.Save();
    }

    /// What the fake disk holds, read by a profile of its own (no other profile may be live).
    struct Saved {
        int tgames = 0;
        game::Powerups owned{};
    };
    Saved savedProfile() {
        // A new engine and profile can know only what was saved, so this shows the stored state
        // and not what a running game still holds in memory.
        engine::Engine reader;
        auto& profile = reader.createObject("UserData").addComponent<game::UserData>();
        reader.frame(0.02f);
        Saved out{profile.tgames, {}};
        for (int i = 0; i < game::kPowerupCount; ++i)
            out.owned[static_cast<std::size_t>(i)] = profile.bought(i);
        return out;
    }

    bool designEventSent(const std::string& name) const {
        // An event counts only if it was sent after analytics had been initialized; the right name
        // sent too early gives false.
        return std::any_of(analytics.events.begin(), analytics.events.end(),
                           [&](const auto& e) { return e.name == name && e.afterInitialize; });
    }

    platform::StorageFake storage;
    platform::AnalyticsFake analytics;
    platform::GameServicesFake gameServices;
    platform::ConsentSettings consent{false, false};
    engine::Engine engine{7};
    game::RunStage* stage = nullptr;

private:
    // Declared last, so it is constructed after the fakes it points to and destroyed before them.
    testsupport::ScopedServices scoped_;
};

// Without the lower bound an empty search would pass, as the loop would have nothing to check.
template <class T> void expectAllEnabled(engine::GameObject& root, std::size_t atLeast, const char* what) {
    const auto found = root.getComponentsInChildren<T>();
    EXPECT_GE(found.size(), atLeast) << what;
    for (T* c : found) EXPECT_TRUE(c->enabled()) << what << " on " << c->gameObject().name();
}

TEST_F(GameSceneWiring, TheRunStartSwitchesOnTheSpawnersTheBackgroundsAndTheReporter) {
    build({true, 1, {}});
    // The tag search passes over inactive objects, so finding this one already shows that the run
    // start switched it on.
    engine::GameObject* scoreM = engine.findWithTag("ScoreM");
    ASSERT_NE(scoreM, nullptr);
    EXPECT_EQ(scoreM, stage->scoreManager.get());
    EXPECT_NE(scoreM->getComponent<SM>(), nullptr);
    // The element type is spelled out because the four pointers have different types and share
    // only the Component base.
    for (engine::Component* spawner : std::initializer_list<engine::Component*>{
             scoreM->getComponent<game::AddCoins>(), scoreM->getComponent<game::AddCoinsLast>(),
             scoreM->getComponent<game::AddBoost>(), scoreM->getComponent<game::AddRing>()}) {
        ASSERT_NE(spawner, nullptr);
        EXPECT_TRUE(spawner->enabled());
    }

    engine::GameObject* fonas = engine.findWithTag("Fonas");
    ASSERT_NE(fonas, nullptr);
    EXPECT_EQ(fonas, stage->fonas.get());
    // Null here means inactive, not destroyed.
    EXPECT_EQ(engine.findWithTag("FonasMenu"), nullptr) << "the menu background is hidden";
    EXPECT_TRUE(stage->follow->gameObject().getComponent<game::FonasFollow>()->enabled());
    expectAllEnabled<game::OffsetChange>(*fonas, 2, "OffsetChange");
    expectAllEnabled<game::VerticalParallax>(*fonas, 4, "VerticalParallax");
    expectAllEnabled<game::CloudsOffsetChange>(*fonas, 1, "CloudsOffsetChange");

    ASSERT_TRUE(game::AnalyticsLogs::Instance);
    EXPECT_EQ(analytics.initializeCalls, 1);
    EXPECT_TRUE(designEventSent("Button:Go:Single")) << "reported once the reporter had opened analytics";
}

TEST_F(GameSceneWiring, WithoutTheRunStartNothingSpawnsOrScrolls) {
    build({false, -1, {}});
    EXPECT_EQ(engine.findWithTag("ScoreM"), nullptr);
    // The stage keeps references to the objects that the tag search cannot see, which tells
    // "present but switched off" from "missing".
    EXPECT_FALSE(stage->scoreManager->activeSelf());
    EXPECT_FALSE(stage->fonas->activeSelf());
    EXPECT_NE(engine.findWithTag("FonasMenu"), nullptr);
    EXPECT_TRUE(game::AnalyticsLogs::Instance) << "the reporter is there before anything can report";
    EXPECT_FALSE(designEventSent("Button:Go:Single"));
}

TEST_F(GameSceneWiring, BoughtPowerupsGoIntoTheRunAndAreUsedUpUnlessTheRunBringsItsOwn) {
    // The two sets differ in every slot, so a mix-up shows. In slot 4 the profile owns 2: with no
    // request the run gets both and the profile drops to 0, while a request for 1 gives the run 1
    // and leaves the profile its 2.
    const game::Powerups owned{1, 0, 1, 1, 2, 1};
    const game::Powerups asked{0, 3, 0, 0, 1, 9};
    struct Case {
        const char* what;
        std::optional<game::Powerups> powerups;
        game::Powerups run;
        game::Powerups keptByProfile;
        float cameraSmoothing;
    };
    const Case cases[] = {
        {"the profile's own", std::nullopt, owned, {0, 0, 0, 0, 0, 0}, 0.6f},
        {"asked for on the command line", asked, asked, owned, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty disk and a freshly saved stock, as the first case uses
        // its stock up and raises the games count.
        storage.files.clear();
        saveProfileOwning(owned);
        {
            // A local engine in its own block, not the fixture's, so its profile is gone before
            // savedProfile() creates another.
            engine::Engine e{3};
            scenes::registerScenes(e, {true, 0, c.powerups});
            e.loadSceneNow(scenes::kGameScene);
            e.frame(driver::kHeadlessFrameTime);
            for (int i = 0; i < game::kPowerupCount; ++i) {
                const auto slot = static_cast<std::size_t>(i);
                EXPECT_EQ(runPowerup(i), c.run[slot]) << "run copy " << i;
                // Checked in memory here and again from the disk below, so a change that was made
                // but never saved would show.
                EXPECT_EQ(game::UserData::Instance->bought(i), c.keptByProfile[slot]) << "profile " << i;
            }
            game::RunStage* s = game::RunStage::find(e);
            ASSERT_NE(s, nullptr);
            EXPECT_FLOAT_EQ(s->follow->lerpKoefX, c.cameraSmoothing) << "stronger thrust steadies the camera";
        }
        const Saved saved = savedProfile();
        // No jump has been played, only one frame run, so the 1 comes from the start alone.
        EXPECT_EQ(saved.tgames, 1) << "the game is counted and saved at the start";
        EXPECT_EQ(saved.owned, c.keptByProfile);
    }
}

TEST_F(GameSceneWiring, TheGamesCountStopsAtTheLargestInt) {
    // One more game would overflow a signed int, which is undefined in C++, so the count has to
    // stay where it is.
    constexpr int kMax = std::numeric_limits<int>::max();
    {
        // The block destroys this engine and its profile before build() loads the saved one.
        engine::Engine setup;
        auto& profile = setup.createObject("UserData").addComponent<game::UserData>();
        setup.frame(0.02f);
        profile.tgames = kMax;
        profile.Save();
    }
    build({true, 0, {}});
    ASSERT_TRUE(game::UserData::Instance);
    EXPECT_EQ(game::UserData::Instance->tgames, kMax);
}

TEST_F(GameSceneWiring, EveryBodyPartCollectsAndTheFlameStepsThroughItsSheet) {
    build({true, 0, {}});
    // All the rigs are checked, not only that of hero 0 chosen at launch.
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        SCOPED_TRACE(kind);
        engine::GameObject& rig = *stage->rigs[kind];
        // Child 0 carries the hero controller; the loose body parts start at child 1.
        for (std::size_t i = 1; i < rig.childCount(); ++i) {
            auto* collect = rig.child(i).getComponent<game::CollectWithOtherParts>();
            ASSERT_NE(collect, nullptr) << rig.child(i).name();
            EXPECT_EQ(collect->status.get(), rig.child(0).getComponent<game::GiraffeControl>()->status.get())
                << "the parts show their messages where the hero controller does";
        }
        engine::GameObject& flame = rig.child(0).child(0);
        EXPECT_NE(flame.getComponent<game::fireAnimation>(), nullptr);
        EXPECT_NE(flame.getComponent<game::scaleFire>(), nullptr);
        auto* look = flame.getComponent<engine::SpriteRenderer>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(look->material, nullptr);
        // A quarter of the height and the full width: the sheet's four frames lie one above the
        // other.
        EXPECT_EQ(look->material->textureScale, (engine::Vec2{1.0f, 0.25f}))
            << "one of four frames at a time";
    }
}

// The controller is handed what it switches; it finds nothing by position itself.
TEST_F(GameSceneWiring, EachControllerIsHandedItsEffectsItsPartsAndTheHud) {
    build({true, 0, {}});
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        SCOPED_TRACE(kind);
        engine::GameObject& rig = *stage->rigs[kind];
        engine::GameObject& main = rig.child(0);
        const auto* control = main.getComponent<game::GiraffeControl>();
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->fire.get(), main.findChild("fire"));
        EXPECT_EQ(control->smoke.get(), main.findChild("smoke"));
        EXPECT_EQ(control->arrows.get(), main.findChild("arrows"));
        // Stops the test on a wrong size before the loop indexes the list.
        ASSERT_EQ(control->parts.bodies.size(), rig.childCount() - 1);
        // The list leaves out the controller's own body, so it runs one behind the children:
        // bodies[0] is child 1, bodies[1] is child 2.
        for (std::size_t i = 1; i < rig.childCount(); ++i)
            EXPECT_EQ(control->parts.bodies[i - 1].get(), rig.child(i).getComponent<engine::Rigidbody2D>());
        EXPECT_TRUE(control->onRamp()) << "the parts start frozen on the ramp";
        ASSERT_TRUE(control->status);
        // The flag takes in inactive objects, so the text is found even while the message is
        // hidden.
        EXPECT_EQ(control->statusText.get(), control->status->getComponentInChildren<engine::Text>(true));
        EXPECT_EQ(control->bar.get(), stage->bar.get());
        EXPECT_EQ(control->follow.get(), stage->follow.get());
        // The counterpart is the launch from the menu, where each controller has one listener.
        EXPECT_EQ(control->jumpEnded.size(), 0u) << "a direct jump ends on the HUD's own panel";
    }
}

TEST_F(GameSceneWiring, FromTheMenuEveryHerosEndOfJumpStartsTheEndTransition) {
    // The run is not started directly here, and that alone decides the listener: all heroes get
    // one, not just hero 0 named in the options.
    build({false, 0, {}});
    ASSERT_TRUE(stage->endTransition);
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        const auto* control = stage->bodies[kind]->getComponent<game::GiraffeControl>();
        EXPECT_EQ(control->jumpEnded.size(), 1u) << kind;
    }
}

TEST_F(GameSceneWiring, EachHeroHasATrailThatStretchesToItOnlyAsItFlies) {
    build({true, 2, {}});
    std::vector<game::ScaleX*> trails;
    // Inactive trails are included, since the count must cover every hero.
    for (game::ScaleX* t : stage->gameObject().getComponentsInChildren<game::ScaleX>(true))
        trails.push_back(t);
    // With as many trails as heroes, and one found for each hero below, no hero can have two.
    ASSERT_EQ(trails.size(), static_cast<std::size_t>(game::kHeroCount));
    // The pug flies: far along, its trail reaches it; the others' heroes stand still, their trails unseen.
    testsupport::setHeroDown(*stage, 2, 80.0f);
    // The trail follows in its own update, so it needs a frame after the hero has been moved.
    engine.frame(driver::kHeadlessFrameTime);
    for (int kind = 0; kind < game::kHeroCount; ++kind) {
        // Matched by the hero it follows, because the order of the search result need not be the
        // order of the heroes.
        game::ScaleX* trail = nullptr;
        for (game::ScaleX* t : trails)
            if (t->giraffe.get() == &stage->rigs[kind]->child(0)) trail = t;
        ASSERT_NE(trail, nullptr) << "no trail for hero " << kind;
        const float heroX = stage->rigs[kind]->child(0).transform().position().x;
        const float reach = trail->transform().localScale().x;
        if (kind == 2) {
            // The stretch is the hero's x plus 7, so a hero at x 80 would give a trail scale of
            // 87.
            EXPECT_FLOAT_EQ(reach, heroX + 7.0f);
        } else {
            EXPECT_EQ(reach, 0.0f) << kind;
        }
        EXPECT_NE(trail->getComponent<engine::SpriteRenderer>(), nullptr);
    }
}

TEST_F(GameSceneWiring, ABotJumpReachesTheProfileAnalyticsAndGameServices) {
    driver::JumpPlan plan;
    plan.hero = 2;
    // playJump() is given the bare engine and brings up the scene itself, so build() is not
    // called.
    const game::JumpSummary s = driver::playJump(engine, plan);
    // The rest compares totals of a finished jump, so any other end stops the test here.
    ASSERT_EQ(s.end, "rest");
    EXPECT_GT(s.coins, 0) << s.toJson();
    EXPECT_EQ(s.coins, SM::coins);
    EXPECT_EQ(s.boosts, SM::boosts);
    EXPECT_EQ(s.rims, SM::rims);

    const game::UserData& profile = *game::UserData::Instance;
    // The fake disk starts empty, so after one jump the profile's running totals equal that jump's
    // own figures.
    EXPECT_EQ(profile.sumd, s.distance);
    EXPECT_EQ(profile.cash, s.coins);
    EXPECT_EQ(profile.trims, s.rims);

    // The name comes from the game's own function, so this checks that the right band was sent,
    // not how it is spelt.
    EXPECT_TRUE(designEventSent(game::AnalyticsLogs::scoreBandEventName(s.distance)));
    const auto score = std::find_if(gameServices.calls.begin(), gameServices.calls.end(),
                                    [](const auto& c) { return c.kind == Kind::Score; });
    ASSERT_NE(score, gameServices.calls.end());
    EXPECT_EQ(score->id, game::GameServiceIds::leaderboard_distance);
    EXPECT_EQ(score->score, s.distance);
    // Completions wait in the fake until a frame pumps them, hence one more frame before the
    // count.
    engine.frame(driver::kHeadlessFrameTime);
    EXPECT_EQ(gameServices.pendingCompletions(), 0u) << "the scene pumps the services every frame";
}

TEST_F(GameSceneWiring, AnotherJumpKeepsOneMenuBackgroundAndStartsTheSameWay) {
    driver::JumpPlan plan;
    plan.hero = 3;
    ASSERT_EQ(driver::playJump(engine, plan).end, "rest");
    // A Ref turns false once its object is destroyed; a plain pointer would be left dangling when
    // the next scene replaces the stage.
    engine::Ref<game::RunStage> over = game::RunStage::find(engine);
    // Stops as soon as the old stage is gone, and gives up after 240 frames so a bot that never
    // goes on fails the test instead of hanging it.
    for (int i = 0; i < 240 && over; ++i) engine.frame(driver::kHeadlessFrameTime);
    ASSERT_FALSE(over) << "the bot asked for the next jump";
    engine.frame(driver::kHeadlessFrameTime);
    int menus = 0;
    // Goes through every object, inactive ones too, which findWithTag() would miss; alive() leaves
    // out those already destroyed. That is how the count can be 1 while the tag search below finds
    // none.
    for (const auto& o : engine.objects()) menus += o->alive() && o->compareTag("FonasMenu");
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(engine.findWithTag("FonasMenu"), nullptr);
    EXPECT_NE(engine.findWithTag("Fonas"), nullptr);
    EXPECT_NE(engine.findWithTag("ScoreM"), nullptr);
    const auto goes = std::count_if(analytics.events.begin(), analytics.events.end(),
                                    [](const auto& e) { return e.name == "Button:Go:Single"; });
    // One for each run start: analytics belongs to the fixture, so the first jump's event is still
    // in the list.
    EXPECT_EQ(goes, 2);
}

} // namespace
