#pragma once

namespace game {

class ShopSetup;

/// The shop's two carousels, by the child of the shop object that holds each one's panel.
enum class Carousel { Animals = 2, Powerups = 3 };

/// Animation states the carousel panels play when the player browses.
inline constexpr char kSlideRight[] = "shop_item_toright";
inline constexpr char kSlideLeft[] = "shop_item_toleft";

/// One arrow press: the click, the position moved by `step` (+1 forward, -1 back), that carousel redrawn
/// (which wraps the position) and its panel's slide played from the start.
void browse(ShopSetup* shop, Carousel carousel, int step);

} // namespace game
