#pragma once

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace game {

/// What a mode button of the menu does: click, a fresh run record set to `mode` (0 single player, 1 trial,
/// 2 marathon), the button's panel hidden, `shop` (the hero selection screen) shown and `nextDefaultButton`
/// selected and remembered. The powerup copies of the last single-player run stay in the record.
void chooseMode(const engine::Component& button, int mode, engine::GameObject* shop,
                engine::GameObject* nextDefaultButton);

} // namespace game
