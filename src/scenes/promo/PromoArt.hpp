#pragma once

#include "engine/render/Sprite.hpp"

#include <vector>

/// The promotion panel's pictures, painted in code in the game's flat style.
namespace scenes::promoart {

/// The talking character: the resting mouth first, then the talking frames, then a wide-open frame that
/// closes the list (the talk never shows the last one).
std::vector<engine::Sprite> botFrames();
/// The rounded frame around the banner.
engine::Sprite bannerFrame();
engine::Sprite openButton();
engine::Sprite closeButton();

} // namespace scenes::promoart
