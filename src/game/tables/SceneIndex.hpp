#pragma once

namespace game {

/// The scenes by index: the boot scene starts the services and loads the game scene, which holds
/// everything else.
inline constexpr int kBootScene = 0;
inline constexpr int kGameScene = 1;

} // namespace game
