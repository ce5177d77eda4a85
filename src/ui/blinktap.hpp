// A blinking image, such as the "tap" hand of a hint.
#pragma once

#include "engine/ui/Image.hpp"
#include "ui/BlinkingGraphic.hpp"

namespace game {

/// A blinking image.
class blinktap : public BlinkingGraphic<engine::Image> {};

} // namespace game
