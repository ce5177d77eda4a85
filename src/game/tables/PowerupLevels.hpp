#pragma once

#include "profile/ProfileLimits.hpp"

#include <array>

namespace game {

/// One count per powerup slot.
using Powerups = std::array<int, kPowerupCount>;

} // namespace game
