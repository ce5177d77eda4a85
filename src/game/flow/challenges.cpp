/*
 * Turns a challenge slot of the profile into panel texts, a met-or-not answer and a payout. The
 * slot gives a kind, the kind picks a row in parallel tables of texts, level fields, targets and
 * rewards, and the kind's level in the profile picks the entry of the chosen list. The tables here
 * and the switch in `met` therefore share one kind order and have to change together. `met`
 * compares the run record with the target, while `complete` pays and moves on without asking
 * `met`, so that test is up to its caller.
 */
#include "game/flow/challenges.hpp"

#include "engine/core/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/ChallengeTables.hpp"
#include "profile/SaturatingAdd.hpp"
#include "profile/UserData.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {

namespace {

using SM = ScoreManager;

struct KindText {
    std::string_view title;
    std::string_view prefix;
    std::string_view suffix;
};

// Indexed by kind. The target goes between prefix and suffix with nothing added, so the suffix
// carries its own space where one is wanted: a target of 50 gives "COLLECT AT LEAST 50 COINS" but
// "JUMP AT LEAST 50m".
constexpr std::array<KindText, challenges::kKinds> kTexts{{
    {"JUMP CHALLENGE", "JUMP AT LEAST ", "m"},
    {"COINS CHALLENGE", "COLLECT AT LEAST ", " COINS"},
    {"BOOSTS CHALLENGE", "COLLECT AT LEAST ", " BOOSTS"},
    {"RIMS CHALLENGE", "JUMP THROUGH AT LEAST ", " RIMS"},
    {"ALTITUDE CHALLENGE", "REACH AT LEAST ", "m HEIGHT"},
    {"BACKFLIPS CHALLENGE", "MAKE AT LEAST ", " BACKFLIPS"},
    {"FRONTFLIPS CHALLENGE", "MAKE AT LEAST ", " FRONTFLIPS"},
    {"AIRTIME CHALLENGE", "DON'T HIT THE GROUND AT LEAST ", "s"},
    {"HITS CHALLENGE", "HIT THE GROUND AT LEAST ", " TIMES"},
}};

template <std::size_t N> std::vector<int> list(const std::array<int, N>& table) {
    return {table.begin(), table.end()};
}

// `targets` and `rewards` return references, so the empty list for no kind has to outlive the
// call.
const std::vector<int> kNone;

// Member pointers in kind order, so that an index can reach fields that have separate names.
constexpr int UserData::*kLevels[] = {&UserData::unlocked0, &UserData::unlocked1, &UserData::unlocked2,
                                      &UserData::unlocked3, &UserData::unlocked4, &UserData::unlocked5,
                                      &UserData::unlocked6, &UserData::unlocked7, &UserData::unlocked8};
using List = std::vector<int> challenges::*;
constexpr List kTargets[] = {&challenges::jumpX,       &challenges::coinsX,    &challenges::boostsX,
                             &challenges::ringsX,      &challenges::altitudeX, &challenges::backflipsX,
                             &challenges::frontflipsX, &challenges::airX,      &challenges::hitsX};
constexpr List kRewards[] = {&challenges::jumpCX,       &challenges::coinsCX,    &challenges::boostsCX,
                             &challenges::ringsCX,      &challenges::altitudeCX, &challenges::backflipsCX,
                             &challenges::frontflipsCX, &challenges::airCX,      &challenges::hitsCX};

// NaN compares false with everything, so it never meets.
bool atLeast(float value, int target) {
    return value >= static_cast<float>(target);
}

} // namespace

challenges::challenges() {
    namespace t = challengetables;
    // The lists are copies, so scene data can replace them on one component without touching the
    // constant tables.
    jumpX = list(t::kJumpX);
    coinsX = list(t::kCoinsX);
    boostsX = list(t::kBoostsX);
    ringsX = list(t::kRingsX);
    altitudeX = list(t::kAltitudeX);
    backflipsX = list(t::kBackflipsX);
    frontflipsX = list(t::kFrontflipsX);
    airX = list(t::kAirX);
    hitsX = list(t::kHitsX);
    jumpCX = list(t::kJumpCX);
    coinsCX = list(t::kCoinsCX);
    boostsCX = list(t::kBoostsCX);
    ringsCX = list(t::kRingsCX);
    altitudeCX = list(t::kAltitudeCX);
    backflipsCX = list(t::kBackflipsCX);
    frontflipsCX = list(t::kFrontflipsCX);
    airCX = list(t::kAirCX);
    hitsCX = list(t::kHitsCX);
}

bool challenges::isKind(int kind) {
    // The tables are indexed without a bounds check of their own, so a kind has to pass here
    // before it is used as an index.
    return kind >= 0 && kind < kKinds;
}

std::string_view challenges::title(int kind) {
    return isKind(kind) ? kTexts[kind].title : std::string_view{};
}

int* challenges::level(UserData& p, int kind) {
    // Points into `p` itself: writing through it changes the profile, which is how `complete`
    // moves a level up.
    return isKind(kind) ? &(p.*kLevels[kind]) : nullptr;
}

const std::vector<int>& challenges::targets(int kind) const {
    return isKind(kind) ? this->*kTargets[kind] : kNone;
}

const std::vector<int>& challenges::rewards(int kind) const {
    return isKind(kind) ? this->*kRewards[kind] : kNone;
}

int challenges::levelOf(const UserData& profile, int kind) const {
    // For no kind `rewards` is empty and `last` is -1. That has to return early, because
    // `std::clamp` is undefined when its upper bound is below its lower one. With 10 rewards, a
    // stored level of 14 reads as 9 and one of -2 as 0.
    const int last = static_cast<int>(rewards(kind).size()) - 1;
    if (!isKind(kind) || last < 0) return 0;
    return std::clamp(profile.*kLevels[kind], 0, last);
}

std::string challenges::description(const UserData& profile, int kind) const {
    if (!isKind(kind)) return {};
    const KindText& t = kTexts[kind];
    std::string out(t.prefix);
    // The level is bounded by the reward list, not by this one, so a target list shorter than its
    // rewards makes `at` throw.
    out += std::to_string(targets(kind).at(levelOf(profile, kind)));
    out += t.suffix;
    return out;
}

challenges::SlotTexts challenges::slotTexts(const TextList& titles, const TextList& descriptions,
                                            const TextList& costs, int slot) {
    return {slotEntry(titles, slot), slotEntry(descriptions, slot), slotEntry(costs, slot)};
}

void challenges::render(const UserData& profile, int slot, const SlotTexts& texts,
                        std::string_view rimsTitle) const {
    const int kind = profile.ch(slot);
    if (!isKind(kind)) return;
    if (texts.title) texts.title->setText(std::string(kind == kRims ? rimsTitle : title(kind)));
    if (texts.description) texts.description->setText(description(profile, kind));
    if (texts.cost) texts.cost->setText(std::to_string(rewards(kind).at(levelOf(profile, kind))));
}

bool challenges::met(const UserData& profile, int kind) const {
    if (!isKind(kind)) return false;
    // Uses the level as the profile holds it now, so a run has to be tested before `complete`
    // raises that level.
    const int target = targets(kind).at(levelOf(profile, kind));
    switch (kind) {
    case 0:
        return SM::distance >= target;
    case 1:
        return SM::coins >= target;
    case 2:
        return SM::boosts >= target;
    case 3:
        return SM::rims >= target;
    case 4:
        return atLeast(SM::altitude, target);
    case 5:
        return SM::backflips >= target;
    case 6:
        return SM::frontflips >= target;
    case 7:
        return atLeast(SM::longestair, target);
    // Only kind 8 gets here, as `isKind` has already turned away whatever is outside 0..8.
    default:
        return SM::hits >= target;
    }
}

// The redraw loop ends only if some kind is in none of the slots: with slots 0, 1, 2 and `kinds`
// 4, it repeats until it draws 3.
void challenges::complete(UserData& profile, int slot, engine::Random& random, int kinds) const {
    const int kind = profile.ch(slot);
    if (!isKind(kind)) return;
    // Read before the level changes, so the payment is for the level just completed. Being
    // clamped, it also mends a damaged level: with 10 rewards, a stored 14 pays entry 9 and is
    // written back as 9.
    const int current = levelOf(profile, kind);
    const std::vector<int>& paid = rewards(kind);
    addSaturated(profile.cash, paid.at(current));
    *level(profile, kind) = std::min(current + 1, static_cast<int>(paid.size()) - 1);
    // The slot still holds the completed kind while drawing, so the new one differs from all three.
    int next = random.range(0, kinds);
    while (next == profile.ch1 || next == profile.ch2 || next == profile.ch3) next = random.range(0, kinds);
    profile.setCh(slot, next);
    // Saved once at the end, so the payment, the new level and the new kind go out together.
    profile.Save();
}

} // namespace game
