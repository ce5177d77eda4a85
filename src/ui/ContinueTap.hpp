#pragma once

namespace game {

/// Which edge of a press a tap-to-continue control waits for.
enum class Edge { Down, Up };

/// This frame's tap for a tap-to-continue control: the primary mouse button or the space key at the given
/// edge, or, on a touch device, any finger on the screen. Reads only what the UI left to gameplay.
bool continueTap(Edge mouse, Edge space);

} // namespace game
