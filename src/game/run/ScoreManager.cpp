/*
 * Resets the shared run counters and copies them to the labels each update. Waking the component
 * runs restart, so counters written before that are lost, while the mode and powerup levels
 * survive. In single-player mode the two player labels are left untouched.
 */
#include "game/run/ScoreManager.hpp"

#include "engine/ui/Text.hpp"
#include "game/tables/PowerupEffects.hpp"

#include <cmath>
#include <string>

namespace game {

// Floor cuts downwards: 12.349 gives 12.34, but a negative -0.001 gives -0.01.
float ScoreManager::hundredthsDown(float value) {
    return std::floor(value * 100.0f) / 100.0f;
}

void ScoreManager::restart() {
    boosts = 0;
    jump11 = 0;
    jump12 = 0;
    jump13 = 0;
    jump21 = 0;
    jump22 = 0;
    jump23 = 0;
    win1 = 0;
    win2 = 0;
    multiTurns = 1;
    newBest = false;
    distance = 0;
    coins = 0;
    frontflips = 0;
    backflips = 0;
    hits = 0;
    rims = 0;
    longestair = 0.0f;
    altitude = 0.0f;
    currentAltitude = 0.0f;
    using E = PowerupEffects;
    // Reloaded from the table, so changes made to these fields during a run end with it.
    sumustinis0 = E::kEnergyPerStep[0];
    sumustinis1 = E::kEnergyPerStep[1];
    sumustinis2 = E::kEnergyPerStep[2];
    pipiras0 = E::kThrust[0];
    pipiras1 = E::kThrust[1];
    pipiras2 = E::kThrust[2];
    refill0 = E::kRimRefill[0];
    refill1 = E::kRimRefill[1];
    refill2 = E::kRimRefill[2];
}

void ScoreManager::awake() {
    restart();
}

namespace {

std::string metres(int m) {
    return std::to_string(m) + "m";
}

std::string wins(int n) {
    return std::to_string(n) + (n == 1 ? " win" : " wins");
}

// A label the scene left unset is skipped.
void put(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

} // namespace

void ScoreManager::update() {
    put(distanceT, metres(distance));
    put(distanceT1, metres(distance));
    put(coinsT, std::to_string(coins));
    if (multi == 1) {
        if (multiTurns % 2 == 0) {
            // Player 2 is jumping: show player 1's jump of the same pair.
            const int* pairJump = multiTurns == 2   ? &jump11
                                  : multiTurns == 4 ? &jump12
                                  : multiTurns == 6 ? &jump13
                                                    : nullptr;
            // Turn 4 shows jump12, for example; an even turn beyond 6 leaves the label as it was.
            if (pairJump) put(p1, metres(*pairJump));
            put(p2, "IN PLAY");
        } else {
            put(p1, wins(win1));
            put(p2, wins(win2));
        }
    } else if (multi == 2) {
        // Restart zeroes unplayed jumps, so this is a running total: 120 and 80 show 200m.
        put(p1, metres(jump11 + jump12 + jump13));
        put(p2, metres(jump21 + jump22 + jump23));
    }
}

} // namespace game
