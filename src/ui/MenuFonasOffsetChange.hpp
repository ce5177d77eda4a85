// Scrolls the menu background ("fonas": background).
#pragma once

#include "ui/TextureDrift.hpp"

namespace game {

/// The menu background, drifting by a fixed step every frame as the clouds of a run do.
class MenuFonasOffsetChange : public TextureDrift {};

} // namespace game
