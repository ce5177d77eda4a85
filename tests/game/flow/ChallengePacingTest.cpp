#include "engine/core/Random.hpp"
#include "game/flow/ChallengeScene.hpp"
#include "game/flow/UpdateEnd.hpp"

#include <gtest/gtest.h>
#include <set>

namespace {

using SM = game::ScoreManager;

// A run as the bot and a new player fly them: about 240 m, 10 to 40 coins, up to 6 boosts, 1 to 6 rims,
// 60 to 900 m high, up to 3 flips each way, 10 to 58 s in the air, 1 to 14 hits.
void typicalRun(engine::Random& r) {
    SM::restart();
    SM::distance = r.range(150, 331);
    SM::coins = r.range(10, 41);
    SM::boosts = r.range(0, 7);
    SM::rims = r.range(1, 7);
    SM::altitude = r.range(60.0f, 900.0f);
    SM::backflips = r.range(0, 4);
    SM::frontflips = r.range(0, 4);
    SM::longestair = r.range(10.0f, 58.0f);
    SM::hits = r.range(1, 15);
}

std::vector<int> levels(const game::UserData& p) {
    return {p.unlocked0, p.unlocked1, p.unlocked2, p.unlocked3, p.unlocked4,
            p.unlocked5, p.unlocked6, p.unlocked7, p.unlocked8};
}

// Thirty runs from a fresh profile through the real end window, for several players.
TEST(ChallengePacingTest, ANewPlayerIsPaidInTheFirstRunsAndClimbsWithoutReachingTheTop) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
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
        for (int run = 1; run <= 30; ++run) {
            typicalRun(runs);
            const int cash = p.cash;
            const std::vector<int> before = levels(p);
            window->gameObject().setActive(true);
            window->gameObject().setActive(false);
            const std::vector<int> after = levels(p);
            for (int k = 0; k < 9; ++k) EXPECT_GE(after[k], before[k]) << "seed " << seed << " run " << run;
            if (p.cash > cash && firstPaid == 0) firstPaid = run;
            EXPECT_EQ((std::set<int>{p.ch1, p.ch2, p.ch3}).size(), 3u);
        }
        EXPECT_GE(firstPaid, 1) << "seed " << seed;
        EXPECT_LE(firstPaid, 3) << "seed " << seed;
        int climbed = 0;
        for (int k = 0; k < 9; ++k) {
            climbed += levels(p)[k];
            const int last = static_cast<int>(window->ch->rewards(k).size()) - 1;
            EXPECT_LT(levels(p)[k], last) << "seed " << seed << ": kind " << k << " topped out by plain runs";
        }
        EXPECT_GE(climbed, 10) << "seed " << seed;
    }
}

} // namespace
