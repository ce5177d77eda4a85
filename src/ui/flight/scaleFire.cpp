#include "ui/flight/scaleFire.hpp"

#include "engine/core/Engine.hpp"
#include "game/run/ScoreManager.hpp"

namespace game {

namespace {

// Flame scale (x, y) by stronger-thrust level 0..2; the depth scale matches y and has no 2D meaning.
constexpr engine::Vec2 kFlameScale[] = {{0.532f, 0.641f}, {0.653f, 0.723f}, {0.817f, 0.852f}};

} // namespace

void scaleFire::start() {
    const int level = ScoreManager::bought4;
    if (level < 0 || level > 2) return;
    transform().setLocalScale(kFlameScale[level]);
}

} // namespace game
