#include "game/run/ScoreManager.hpp"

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

void ScoreManager::update() {}

} // namespace game
