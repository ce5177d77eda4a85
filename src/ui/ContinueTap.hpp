#pragma once

namespace engine {
class Component;
}

namespace game {

/// Which edge of a press a tap-to-continue control waits for.
enum class Edge { Down, Up };

/// This frame's tap for the tap-to-continue control `control`: the primary mouse button or the space key at
/// the given edge, or, on a touch device, any finger on the screen. Only while the screen the control is on
/// is on top and has been there long enough to be read, and only what the widgets left; a press that began
/// on the screen before never counts.
bool continueTap(const engine::Component& control, Edge mouse, Edge space);

} // namespace game
