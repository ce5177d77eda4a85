#include "engine/core/Random.hpp"
#include "game/flow/ChallengeScene.hpp"
#include "game/flow/UpdateEnd.hpp"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using SM = game::ScoreManager;

// A run as a new player and the bot fly the free hero: 30 to 160 m, 6 to 70 coins, up to 4 boosts and 2 rims,
// 18 to 90 high, up to 5 flips each way, 5 to 20 s in the air, 7 to 25 hits.
void typicalRun(engine::Random& r) {
    SM::restart();
    SM::distance = r.range(30, 161);
    SM::coins = r.range(6, 71);
    SM::boosts = r.range(0, 5);
    SM::rims = r.range(0, 3);
    SM::altitude = r.range(18.0f, 90.0f);
    SM::backflips = r.range(0, 6);
    SM::frontflips = r.range(0, 6);
    SM::longestair = r.range(5.0f, 20.0f);
    SM::hits = r.range(7, 26);
}

std::vector<int> levels(const game::UserData& p) {
    return {p.unlocked0, p.unlocked1, p.unlocked2, p.unlocked3, p.unlocked4,
            p.unlocked5, p.unlocked6, p.unlocked7, p.unlocked8};
}

// A hundred runs from a fresh profile through the real end window, for several players: challenges keep
// coming, none sticks, and the coins they pay buy the first animal within the first thirty runs.
TEST(ChallengePacingTest, ChallengesKeepComingAndPayForTheFirstAnimalSoon) {
    constexpr int kAnimal = 3000;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testsupport::ChallengeScene scene;
        engine::Ref<game::UpdateEnd> window;
        scene.build = [&](engine::Engine& e) {
            engine::GameObject& w = e.createObject("EndWindow");
            window = w.addComponent<game::UpdateEnd>();
            window->ch = *e.find("challenges")->getComponent<game::challenges>();
            w.setActive(false);
        };
        scene.load();
        game::UserData& p = scene.profile();
        engine::Random runs(seed);
        int firstPaid = 0;
        int dry = 0;
        int animalAt = 0;
        std::array<int, 3> unchanged{};
        for (int run = 1; run <= 100; ++run) {
            typicalRun(runs);
            const int cash = p.cash;
            const std::array<int, 3> slots{p.ch1, p.ch2, p.ch3};
            const std::vector<int> before = levels(p);
            window->gameObject().setActive(true);
            window->gameObject().setActive(false);
            const std::vector<int> after = levels(p);
            for (int k = 0; k < 9; ++k) EXPECT_GE(after[k], before[k]) << "run " << run;
            EXPECT_EQ((std::set<int>{p.ch1, p.ch2, p.ch3}).size(), 3u);
            // The coins of the run itself, as the end-of-jump bookkeeping would add them.
            p.cash += SM::coins;
            if (p.cash - SM::coins > cash && firstPaid == 0) firstPaid = run;
            if (animalAt == 0 && p.cash >= kAnimal) animalAt = run;
            const std::array<int, 3> now{p.ch1, p.ch2, p.ch3};
            dry = now == slots ? dry + 1 : 0;
            EXPECT_LT(dry, 3) << "three runs in a row met nothing, up to run " << run;
            for (std::size_t s = 0; s < now.size(); ++s) {
                unchanged[s] = now[s] == slots[s] ? unchanged[s] + 1 : 0;
                EXPECT_LE(unchanged[s], 10) << "slot " << s + 1 << " stuck at run " << run;
            }
        }
        EXPECT_GE(firstPaid, 1);
        EXPECT_LE(firstPaid, 3);
        EXPECT_GE(animalAt, 10) << "the first animal should take a while";
        EXPECT_LE(animalAt, 30);
    }
}

} // namespace
