#pragma once

namespace engine {
class Engine;
class GameObject;
class RawImage;
} // namespace engine

namespace game {
class CrossPromo;
class promoP_appear;
} // namespace game

namespace scenes {

/// Object names the script driver and tests look up.
inline constexpr const char* kPromoOpenButton = "PromoOpen";
inline constexpr const char* kPromoCloseButton = "PromoClose";

/// What `buildPromoPanel` made.
struct PromoPanel {
    engine::GameObject* root = nullptr;
    game::CrossPromo* promo = nullptr;
    /// The panel, hidden until a banner is ready.
    engine::GameObject* panel = nullptr;
    engine::GameObject* bot = nullptr;
    game::promoP_appear* portraitFrame = nullptr;
    game::promoP_appear* landscapeFrame = nullptr;
};

/// The cross-promotion on a canvas of its own above everything else: the `CrossPromo` singleton (kept
/// across scene loads, so a later build removes itself and the first one stays), and its hidden panel with
/// the dimming backdrop, a banner frame for each layout with the open and close buttons, and the talking
/// character. When the panel is shown the character pops in, then the banner appears and the buttons wake.
PromoPanel buildPromoPanel(engine::Engine& e, bool landscape);

} // namespace scenes
