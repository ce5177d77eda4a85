#include "game/run/ScoreManager.hpp"

#include "engine/ui/Text.hpp"

#include <string>

namespace game {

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
    distance = 0;
    coins = 0;
    frontflips = 0;
    backflips = 0;
    hits = 0;
    rims = 0;
    longestair = 0.0f;
    altitude = 0.0f;
    currentAltitude = 0.0f;
    sumustinis0 = 0.1f;
    sumustinis1 = 0.085f;
    sumustinis2 = 0.07f;
    pipiras0 = 1.0f;
    pipiras1 = 1.2f;
    pipiras2 = 1.3f;
    refill0 = 7.0f;
    refill1 = 11.0f;
    refill2 = 20.0f;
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
            if (pairJump) put(p1, metres(*pairJump));
            put(p2, "IN PLAY");
        } else {
            put(p1, wins(win1));
            put(p2, wins(win2));
        }
    } else if (multi == 2) {
        put(p1, metres(jump11 + jump12 + jump13));
        put(p2, metres(jump21 + jump22 + jump23));
    }
}

} // namespace game
