/*
 * Each update sets the width scale from the hero's x: 3 gives 10; at -5 or below the last scale
 * stays.
 */
#include "ui/ScaleX.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void ScaleX::update() {
    engine::GameObject* hero = giraffe.get();
    if (!hero) return;
    const float x = hero->transform().position().x;
    if (x <= -5.0f) return;
    const float stretched = x + 2.0f + 5.0f;
    transform().setLocalScale({stretched, 1.0f});
}

} // namespace game
