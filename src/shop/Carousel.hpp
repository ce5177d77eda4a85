#pragma once

namespace engine {
class Animator;
}

namespace game {

class ShopSetup;

/// The shop's two carousels.
enum class Carousel { Animals, Powerups };

/// Animation states the carousel panels play when the player browses.
inline constexpr char kSlideRight[] = "shop_item_toright";
inline constexpr char kSlideLeft[] = "shop_item_toleft";

/// One arrow press: the click, the position moved by `step` (+1 forward, -1 back), that carousel redrawn
/// (which wraps the position) and its panel's `slide` played from the start.
void browse(ShopSetup* shop, Carousel carousel, int step, engine::Animator* slide);

} // namespace game
