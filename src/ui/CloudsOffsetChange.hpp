// Lets the clouds of the in-run background drift.
#pragma once

#include "ui/TextureDrift.hpp"

namespace game {

/// A cloud layer of the in-run background, drifting by a fixed step every frame.
class CloudsOffsetChange : public TextureDrift {};

} // namespace game
