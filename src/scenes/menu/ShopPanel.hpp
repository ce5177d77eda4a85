#pragma once

namespace engine {
class GameObject;
}

namespace game {
class CameraFollow;
}

namespace scenes {

/// Fills `place` (which must carry its rectangle) with the shop: a scroll view whose content is the shop
/// object (`ShopSetup`) with the balance and the free-coins button, a heading, the animal panel (third child)
/// and the powerup panel (fourth child). `play` takes the focus after the free-coins button is used; `follow`
/// (if any) turns to each hero chosen. Also makes the "Prefs" locator under `screen`.
void buildShop(engine::GameObject& screen, engine::GameObject& place, engine::GameObject& play,
               game::CameraFollow* follow);

} // namespace scenes
