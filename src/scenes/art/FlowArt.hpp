#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes::flowart {

// The run-flow windows' painted pieces, in canvas units.

/// A challenge slot's status: a green disc with a check mark, and an empty grey ring.
engine::Sprite completedIcon();
engine::Sprite notCompletedIcon();
/// A challenge card's face.
engine::Sprite card();
/// The turn panel's backgrounds: the first turn's, warmer, and every later turn's.
engine::Sprite turnFirst();
engine::Sprite turnLater();

} // namespace scenes::flowart
