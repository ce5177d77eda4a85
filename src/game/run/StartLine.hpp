#pragma once

namespace game {

/// x of the start line, where a jump's distance starts counting. Rigs sit at the origin, so this is the
/// same in the hero controller's coordinates and in the world's.
inline constexpr float kStartLineX = 10.5f;

} // namespace game
