/*
 * Replays scripted sequences of entering and leaving named objects against a passage tracker and
 * checks how many of the exits report a completed passage. Each table row goes through one helper
 * that builds its own tracker, so nothing carries over between rows. Within a row the order of the
 * steps decides the result.
 */
#include "game/run/RimPassage.hpp"

#include "game/ObjectNames.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::names::kRimLeft;
using game::names::kRimRight;

struct Step {
    bool enter;
    const char* name;
};

/// How many passages a sequence of enters and exits completes.
int passages(const std::vector<Step>& steps) {
    game::RimPassage rim;
    int count = 0;
    for (const Step& s : steps) {
        if (s.enter) {
            rim.enter(s.name);
        } else {
            // Only an exit can complete a passage, so the tally comes from what exit returns.
            count += rim.exit(s.name) ? 1 : 0;
        }
    }
    return count;
}

constexpr bool in = true;
constexpr bool out = false;

// Both crossing rows leave the side they came in by first and the far side last, which gives 1.
// The deep-in row enters both sides too but leaves the entry side last, which gives 0.
TEST(RimPassage, CountsAHeroThatLeavesOnTheFarSideOnce) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        int count;
    } cases[] = {
        {"left to right", {{in, kRimLeft}, {in, kRimRight}, {out, kRimLeft}, {out, kRimRight}}, 1},
        {"right to left", {{in, kRimRight}, {in, kRimLeft}, {out, kRimRight}, {out, kRimLeft}}, 1},
        {"in from the left and back out left", {{in, kRimLeft}, {out, kRimLeft}}, 0},
        {"in from the left, deep in and back out left",
         {{in, kRimLeft}, {in, kRimRight}, {out, kRimRight}, {out, kRimLeft}},
         0},
        {"a second exit of each side, from the body's solid collider",
         {{in, kRimLeft},
          {in, kRimRight},
          {out, kRimLeft},
          {out, kRimRight},
          {out, kRimLeft},
          {out, kRimRight}},
         1},
        {"two rims in a row",
         {{in, kRimLeft},
          {in, kRimRight},
          {out, kRimLeft},
          {out, kRimRight},
          {in, kRimLeft},
          {in, kRimRight},
          {out, kRimLeft},
          {out, kRimRight}},
         2},
        {"other objects change nothing", {{in, "coin"}, {out, "coin"}, {out, kRimRight}}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(passages(k.steps), k.count);
    }
}

} // namespace
