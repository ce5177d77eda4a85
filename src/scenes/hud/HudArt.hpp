#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes::hudart {

// The in-run overlay's painted pieces, in canvas units (painted once per process).
engine::Sprite energyFrameSingle();
engine::Sprite energyFrameMulti();
engine::Sprite energyFill();
engine::Sprite bolt();
engine::Sprite fireButton();
engine::Sprite coin();
engine::Sprite altitudeArrow();
/// The same arrow pointing down, at the ground below the view.
engine::Sprite groundArrow();
engine::Sprite panel();
/// A faint pill behind a readout, so pickups flying past never cut through its digits.
engine::Sprite readoutBack();
engine::Sprite hand();

} // namespace scenes::hudart
