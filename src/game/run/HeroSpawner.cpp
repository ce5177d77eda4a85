#include "game/run/HeroSpawner.hpp"

#include "engine/core/Engine.hpp"
#include "game/run/HeroChoice.hpp"

#include <algorithm>

namespace game {

void HeroSpawner::start() {
    prepare();
    player = chosenHero(giraffe, rhino, pug, croco);
    lastPerspective_ = perspective;
}

void HeroSpawner::update() {
    engine::GameObject* hero = player.get();
    if (!hero) return;
    const float x = hero->transform().position().x;
    // A spawner wound back (a new two-player turn) starts its trail again from where the hero now is.
    furthestX_ = perspective < lastPerspective_ ? x : std::max(furthestX_, x);
    spawnAt(x);
    lastPerspective_ = perspective;
    trail_.prune(furthestX_);
}

void HeroSpawner::place(const std::string& prefab, float x, float y, bool reusable) {
    if (prefab.empty() || !engine().hasPrefab(prefab)) return;
    trail_.place(engine(), prefab, {x, y, 0.0f}, reusable);
}

} // namespace game
