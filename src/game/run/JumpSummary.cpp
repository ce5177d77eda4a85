/*
 * Takes a snapshot of ScoreManager's static counters and writes it as JSON. ofRecord copies the
 * counters and the hero kind, and atRest adds the seed and times its caller supplies.
 */
#include "game/run/JumpSummary.hpp"

#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Rounds to the nearest hundredth, halves away from zero: 12.346 becomes 1234.6, then 1235, then
// 12.35.
double hundredths(double v) {
    return std::round(v * 100.0) / 100.0;
}

} // namespace

std::string JumpSummary::toJson() const {
    // ordered_json keeps insertion order, so these assignments fix the printed key order; plain
    // json would sort by name.
    nlohmann::ordered_json j;
    j["hero"] = hero;
    j["seed"] = seed;
    j["frames"] = frames;
    j["seconds"] = hundredths(seconds);
    j["distance"] = distance;
    j["coins"] = coins;
    j["boosts"] = boosts;
    j["rims"] = rims;
    j["hits"] = hits;
    j["frontflips"] = frontflips;
    j["backflips"] = backflips;
    j["altitude"] = hundredths(altitude);
    j["longestair"] = hundredths(longestair);
    j["end"] = end;
    return j.dump();
}

JumpSummary JumpSummary::atRest(const RunStage& stage, std::uint64_t seed, long frames, double seconds) {
    JumpSummary s = ofRecord(stage);
    s.seed = seed;
    s.frames = frames;
    s.seconds = seconds;
    s.end = "rest";
    return s;
}

// Must run before ScoreManager::restart, which zeroes these counters.
JumpSummary JumpSummary::ofRecord(const game::RunStage& stage) {
    JumpSummary s;
    s.hero = stage.heroKind();
    s.distance = ScoreManager::distance;
    s.coins = ScoreManager::coins;
    s.boosts = ScoreManager::boosts;
    s.rims = ScoreManager::rims;
    s.hits = ScoreManager::hits;
    s.frontflips = ScoreManager::frontflips;
    s.backflips = ScoreManager::backflips;
    s.altitude = ScoreManager::altitude;
    s.longestair = ScoreManager::longestair;
    return s;
}

} // namespace game
