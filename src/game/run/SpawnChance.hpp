#pragma once

namespace game {

/// The spawners' chance test: a uniform draw r in 0..100 (both ends included) from the engine's generator
/// passes when r + `percent` >= 100. 50 passes half the time, 100 always, 0 almost never.
bool passesChance(float percent);

/// A uniform index 0..count-1 from the engine's generator; 0 for an empty list.
int pickIndex(int count);

} // namespace game
