#pragma once

namespace game {

/// The two scenes: boot opens the game scene, which holds the menu, the run and every panel. Going back to
/// the menu always loads the game scene anew.
constexpr int kBootScene = 0;
constexpr int kGameScene = 1;

} // namespace game
