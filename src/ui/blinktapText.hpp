// A blinking text, such as a "tap to continue" line.
#pragma once

#include "engine/ui/Text.hpp"
#include "ui/BlinkingGraphic.hpp"

namespace game {

/// A blinking text.
class blinktapText : public BlinkingGraphic<engine::Text> {};

} // namespace game
