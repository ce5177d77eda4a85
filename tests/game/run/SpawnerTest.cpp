/*
 * Walks a hero along x and checks where, when and from which template the pickup spawners place
 * things. Every placed copy logs its name and position when it is enabled, and that log is
 * compared with an expected list. For random choices the expected list comes from a second
 * generator with the engine's seed, so a test must draw the same kinds of numbers in the same
 * order as the spawner does. Further tests cover what happens to placements left behind, which
 * hero is followed, and spawners that have to stay idle.
 */
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"
#include "game/run/AddBoost.hpp"
#include "game/run/AddCoins.hpp"
#include "game/run/AddCoinsLast.hpp"
#include "game/run/AddRing.hpp"
#include "game/run/SpawnChance.hpp"
#include "profile/UserData.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;

constexpr std::uint64_t kSeed = 20240611;

using Placement = std::pair<std::string, Vec3>;

/// Logs where its object was placed each time it is, once the placement is complete (made anew or switched on
/// again after being left behind).
class PlacementLog : public engine::Component {
public:
    explicit PlacementLog(std::vector<Placement>& log) : log_(log) {}

protected:
    void onEnable() override { log_.push_back({gameObject().name(), transform().position()}); }

private:
    std::vector<Placement>& log_;
};

/// A spawner and a hero the test walks along x by hand. Templates are objects named after their prefab, with
/// one child part, that log their placement, so every placement can be read back in order (also the ones the
/// spawner has since let go far behind the hero); `built` counts the copies made.
class SpawnerTest : public ::testing::Test {
protected:
    // Clearing the profile instance makes the spawners follow the hero that add() assigns, instead
    // of one picked by a profile left over from another test.
    SpawnerTest() : engine(kSeed), replay(kSeed) {
        game::UserData::Instance.reset();
        for (const char* name : {"slot", "setA", "setB", "setC"}) {
            engine.registerPrefab(name, [this, name](Engine& e) -> GameObject& {
                GameObject& o = e.createObject(name);
                // Only "slot" copies carry the boost tag, which lets a test find and destroy the
                // leftovers by tag.
                o.setTag(std::string(name) == "slot" ? "boost" : "Untagged");
                o.addComponent<PlacementLog>(log);
                // The child stands for one collectable piece: destroying it makes the copy
                // incomplete, which decides whether the spawner may use that copy again.
                e.createObject("part", &o);
                ++built;
                return o;
            });
        }
        hero = &engine.createObject("hero");
        hero->transform().setPosition({-5.0f, 0.0f, 0.0f});
        owner = &engine.createObject("ScoreM");
    }
    ~SpawnerTest() override { game::UserData::Instance.reset(); }

    template <class T> T& add() {
        T& s = owner->addComponent<T>();
        s.giraffe = hero;
        return s;
    }
    // Moves first and then runs one frame per step, so a spawner sees each position once. The step
    // must be positive. The walk can end up to a step beyond x: from -5 to 400 in steps of 2 it
    // stops at 401.
    void walkTo(float x, float step) {
        for (float at = hero->transform().position().x; at < x; at += step) {
            hero->transform().setPosition({at + step, 0.0f, 0.0f});
            engine.frame(1.0f / 60.0f);
        }
    }
    /// Where one template was placed, in order.
    std::vector<Vec3> placed(const std::string& name) const {
        std::vector<Vec3> out;
        for (const auto& [n, at] : log) {
            if (n == name) out.push_back(at);
        }
        return out;
    }
    /// Live copies of one template.
    std::size_t alive(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& o : engine.objects()) n += o->alive() && o->name() == name ? 1 : 0;
        return n;
    }

    // Declared before the engine and so destroyed after it, which keeps the reference held by
    // every logging component valid for as long as the engine's objects exist.
    std::vector<Placement> log;
    int built = 0;
    Engine engine;
    /// The same stream of numbers the spawners draw from.
    engine::Random replay;
    GameObject* hero = nullptr;
    GameObject* owner = nullptr;
};

TEST(SpawnChance, PassesAboutAsOftenAsItsPercent) {
    Engine engine(kSeed);
    for (float percent : {0.0f, 25.0f, 50.0f, 80.0f, 100.0f}) {
        int passed = 0;
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) passed += game::passesChance(percent) ? 1 : 0;
        const float share = static_cast<float>(passed) / kDraws;
        if (percent == 100.0f) {
            EXPECT_EQ(passed, kDraws);
        } else if (percent == 0.0f) {
            // A chance passes when draw + percent reaches 100, so at 0 percent only a draw of 100
            // itself can pass. That is why a stray pass or two is allowed instead of none.
            EXPECT_LT(passed, 3) << "almost never";
        } else {
            // At 50 percent the standard error over 20000 draws is about 0.0035, so the 0.015
            // tolerance leaves roughly four of them.
            EXPECT_NEAR(share, percent / 100.0f, 0.015f) << percent;
        }
    }
}

// A slot is due once the hero's x is greater than the slot's x minus 10, so the first one, at 10,
// has to wait until x is above 0.
TEST_F(SpawnerTest, BoostSlotsEveryNextXFilledByTheChanceFirstOnceTheHeroPassesZero) {
    auto& spawner = add<game::AddBoost>();
    spawner.boost = "slot";
    hero->transform().setPosition({0.0f, 0.0f, 0.0f});
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(spawner.perspective, 10.0f) << "x 0 is not past 10 - 10";
    EXPECT_EQ(spawner.tempPerspective, 10.0f);

    walkTo(400.0f, 2.0f);
    // Slots 10, 40, 70, ... up to the last one within 10 of the hero; each draws once.
    std::vector<Vec3> expected;
    float slot = 10.0f;
    // Slots due while walking to 400 are 10, 40, up to 400, which makes 14, and the loop leaves
    // slot at 430, where the spawner must stand as well. Each slot uses up exactly one draw
    // whether or not it is filled.
    for (; slot - 10.0f < 400.0f; slot += 30.0f) {
        if (replay.range(0.0f, 100.0f) + 50.0f >= 100.0f) expected.push_back({slot, 2.0f, 0.0f});
    }
    EXPECT_EQ(spawner.perspective, slot);
    EXPECT_EQ(placed("slot"), expected);
    EXPECT_GT(expected.size(), 3u);
    EXPECT_LT(expected.size(), 11u) << "about half of 14 slots";
}

// Placements the main camera still shows stay, whichever camera is the main one by then: a camera that
// loses its tag hands over to the one that has it.
TEST_F(SpawnerTest, PlacementsStayWhileTheMainCameraShowsThemWhicheverCameraThatIs) {
    auto& spawner = add<game::AddBoost>();
    spawner.boost = "slot";
    const auto camera = [&](const char* name, float x) -> GameObject& {
        GameObject& c = engine.createObject(name);
        c.setTag(engine::Camera::kMainTag);
        c.addComponent<engine::Camera>().orthographicSize = 5.5f;
        c.transform().setPosition({x, 0.0f, -10.0f});
        return c;
    };
    // Counts only slots left of x 100, which are far behind the hero at 400, so anything found
    // there was kept for the camera's sake.
    const auto earlyAlive = [&] {
        std::size_t n = 0;
        for (const auto& o : engine.objects())
            n += o->alive() && o->name() == "slot" && o->transform().position().x < 100.0f ? 1 : 0;
        return n;
    };
    GameObject& first = camera("first", 0.0f);
    walkTo(400.0f, 2.0f);
    ASSERT_GT(earlyAlive(), 0u) << "the first camera, left at the start, still shows them";
    // The tag comes off before the second camera is made, so two cameras never carry it at once.
    first.setTag("Untagged");
    camera("second", 400.0f);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(earlyAlive(), 0u) << "the second camera, by the hero, does not";
}

TEST_F(SpawnerTest, RingSlotsUseTheSceneHeightAndSpacing) {
    auto& spawner = add<game::AddRing>();
    spawner.ring = "slot";
    spawner.startY = 17.0f;
    spawner.nextX = 110.0f;
    spawner.atsiradimoTikimybe = 100.0f;
    walkTo(300.0f, 3.0f);
    // With startY 17 the rings are expected at height 12, five lower. The fourth would stand at
    // 340 and needs the hero past 330, which a walk to about 300 does not reach.
    EXPECT_EQ(placed("slot"), (std::vector<Vec3>{{10, 12, 0}, {120, 12, 0}, {230, 12, 0}}));
}

TEST_F(SpawnerTest, CoinSetEveryXStepAFailedChanceOnlyDelaysIt) {
    auto& spawner = add<game::AddCoins>();
    spawner.sets = {"setA", "setB", "setC"};
    spawner.atsiradimoTikimybe = 30.0f; // most frames wait
    const float step = 0.25f;
    std::vector<Placement> expected;
    float next = 10.0f;
    // Repeats the spawner's decision for each frame of the walk. Starting at -5 + step matches
    // walkTo, which moves before its first frame, and 0.25 is exact in binary, so both loops visit
    // identical positions.
    for (float at = -5.0f + step; at <= 200.0f; at += step) {
        if (at <= next - 10.0f) continue;
        // A failed chance draws no set index and leaves next alone, so the same spot is tried
        // again a frame later with a new draw. The index is drawn only after a pass; swapping the
        // two draws would put the replay out of step.
        if (replay.range(0.0f, 100.0f) + 30.0f < 100.0f) continue;
        expected.push_back({spawner.sets[static_cast<std::size_t>(replay.range(0, 3))], {next, 5.0f, 0.0f}});
        next += 15.0f;
    }
    walkTo(200.0f, step);

    const std::vector<Placement>& got = log;
    EXPECT_EQ(got, expected);
    ASSERT_GE(got.size(), 12u);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].second.x, 10.0f + 15.0f * static_cast<float>(i));
}

TEST_F(SpawnerTest, CoinSetsLeftBehindWholeArePlacedAgainAndOnesMissingAPartAreNot) {
    auto& spawner = add<game::AddCoins>();
    spawner.sets = {"setA"};
    spawner.atsiradimoTikimybe = 100.0f;
    // Sets fall due once the hero is past 0, 15 and 30, so stopping at 31 leaves exactly three of
    // them, at 10, 25 and 40.
    walkTo(31.0f, 1.0f);
    ASSERT_EQ(placed("setA"), (std::vector<Vec3>{{10, 5, 0}, {25, 5, 0}, {40, 5, 0}}));
    engine::Ref<GameObject> taken = engine.find("setA");
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->transform().position().x, 10.0f);
    engine.destroy(taken->child(0)); // a coin collected
    engine::Ref<GameObject> whole = nullptr;
    for (const auto& o : engine.objects()) {
        // Picks the untouched copy at 25 by position, as all copies share one name. Holding it in
        // a Ref lets the test ask later whether that very object still exists.
        if (o->alive() && o->name() == "setA" && o->transform().position().x == 25.0f) whole = o.get();
    }
    ASSERT_TRUE(whole);

    walkTo(300.0f, 1.0f);
    const std::vector<Vec3> at = placed("setA");
    ASSERT_EQ(at.size(), 20u) << "every 15 from 10 to 295";
    for (std::size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i].x, 10.0f + 15.0f * static_cast<float>(i));
    EXPECT_FALSE(taken) << "a set with a part taken is destroyed";
    ASSERT_TRUE(whole) << "a whole one waits to be placed again";
    // The same object now stands further along, which shows it was moved forward instead of being
    // replaced by a new copy.
    EXPECT_GT(whole->transform().position().x, 25.0f);
    EXPECT_LT(built, 10) << "copies are reused, not made for every placement";
    // What is out behind the hero is switched off, so at most the stretch near it is live.
    std::size_t live = 0;
    // Counts active objects instead of existing ones, because a whole set waiting to be placed
    // again still exists while switched off.
    for (const auto& o : engine.objects()) live += o->activeInHierarchy() && o->name() == "setA" ? 1 : 0;
    EXPECT_EQ(live, spawner.livePlacements());
    EXPECT_LE(live, 5u);
}

TEST_F(SpawnerTest, CoinColumnOfTenSetsFrom30To120ThenFiveToTwentyFurther) {
    auto& spawner = add<game::AddCoinsLast>();
    spawner.sets = {"setA", "setB"};
    // Steps of 0.5 from -5 make 0.5 the first position past 0, so exactly one column is placed
    // before the walk ends.
    walkTo(0.5f, 0.5f);
    std::vector<Placement> expected;
    for (int i = 0; i < 10; ++i) {
        expected.push_back({spawner.sets[static_cast<std::size_t>(replay.range(0, 2))],
                            {10.0f, 30.0f + 10.0f * static_cast<float>(i), 0.0f}});
    }
    // The gap is drawn after the ten set choices. Drawing it any earlier would shift every number
    // that follows.
    const float gap = replay.range(5.0f, 20.0f);
    std::vector<std::pair<std::string, Vec3>> got;
    for (const auto& o : engine.objects()) {
        if (o->alive() && o->name().rfind("set", 0) == 0)
            got.push_back({o->name(), o->transform().position()});
    }
    EXPECT_EQ(got, expected);
    EXPECT_FLOAT_EQ(spawner.perspective, 10.0f + gap);
    EXPECT_GE(spawner.perspective, 15.0f);
    EXPECT_LE(spawner.perspective, 30.0f);
}

TEST_F(SpawnerTest, SpawnersFollowTheProfilesHeroAndStayIdleForAnUnknownOne) {
    GameObject& pug = engine.createObject("pug");
    pug.transform().setPosition({50.0f, 0.0f, 0.0f});
    auto& profile = engine.createObject("profile").addComponent<game::UserData>();
    for (int chero : {2, 7}) {
        profile.chero = chero;
        GameObject& scoreM = engine.createObject("ScoreM");
        auto& spawner = scoreM.addComponent<game::AddBoost>();
        spawner.giraffe = hero; // at -5: would place nothing
        spawner.pug = &pug;
        spawner.boost = "slot";
        spawner.atsiradimoTikimybe = 100.0f;
        engine.frame(1.0f / 60.0f);
        // The pug at 50 is past the first slot's limit of 0, so the spawner moves on from 10 to
        // 40. It stops there although 50 is also past the next limit of 30: one frame handles at
        // most one slot.
        EXPECT_EQ(spawner.perspective, chero == 2 ? 40.0f : 10.0f) << "chero " << chero;
        engine.destroy(scoreM);
        engine.frame(1.0f / 60.0f);
    }
}

// A spawner without a forward step would stack a template on the same spot every frame; it stays idle
// instead. So does one without a template.
TEST_F(SpawnerTest, SpawnersThatCannotMoveOnOrHaveNoTemplatePlaceNothing) {
    auto& ring = add<game::AddRing>(); // no scene values: nextX 0
    ring.ring = "slot";
    ring.atsiradimoTikimybe = 100.0f;
    auto& coins = add<game::AddCoins>();
    coins.sets = {"setA"};
    coins.xStep = 0.0f;
    coins.atsiradimoTikimybe = 100.0f;
    auto& columns = add<game::AddCoinsLast>();
    columns.sets = {"setB"};
    // Both ends of this range are zero or less, so no draw from it could move the column forward.
    columns.nextAfterMin = -3.0f;
    columns.nextAfterMax = 0.0f;
    auto& noTemplate = add<game::AddBoost>();
    noTemplate.atsiradimoTikimybe = 100.0f;
    auto& unknown = add<game::AddCoins>();
    unknown.sets = {"noSuchSet"};
    unknown.atsiradimoTikimybe = 100.0f;
    walkTo(5.0f, 1.0f);
    // The hero now stands still past the first limit, where a spawner that cannot advance would
    // find its slot due again in every one of these frames.
    for (int i = 0; i < 100; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_TRUE(placed("slot").empty());
    EXPECT_TRUE(placed("setA").empty());
    EXPECT_TRUE(placed("setB").empty());
    EXPECT_EQ(noTemplate.perspective, 10.0f + 30.0f) << "the slot passes with nothing in it";
    EXPECT_EQ(unknown.perspective, 10.0f + 15.0f);
}

TEST_F(SpawnerTest, WoundBackForANewTurnPlacesAgainFromTheStart) {
    auto& spawner = add<game::AddBoost>();
    spawner.boost = "slot";
    spawner.atsiradimoTikimybe = 100.0f;
    walkTo(3000.0f, 2.0f);
    EXPECT_GE(placed("slot").size(), 100u) << "one every 30 with a chance of 100";
    EXPECT_LE(alive("slot"), 3u) << "the ones far behind are gone";
    // What the end of a two-player turn does: leftovers destroyed, spawner rewound, hero back on the deck.
    for (GameObject* b : engine.findGameObjectsWithTag("boost")) engine.destroy(*b);
    // tempPerspective still holds the starting position of 10, because placing slots moves only
    // perspective. Without this line the next slot would lie beyond 3000 and the new turn would
    // stay empty.
    spawner.perspective = spawner.tempPerspective;
    hero->transform().setPosition({-14.0f, 0.0f, 0.0f});
    engine.frame(1.0f / 60.0f);
    // Drops the placements of the first flight, so the comparison below sees only those of the new
    // turn.
    log.clear();
    walkTo(35.0f, 2.0f);
    // The walk ends at 36, past the limits 0 and 30 but short of 60, so only the slots at 10 and
    // 40 are due.
    EXPECT_EQ(placed("slot"), (std::vector<Vec3>{{10, 2, 0}, {40, 2, 0}}));
    EXPECT_EQ(alive("slot"), 2u) << "kept: the hero is still near them";
}

} // namespace
