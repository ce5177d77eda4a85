#pragma once

#include "scenes/menu/MenuBinding.hpp"

#include <array>

namespace game {
class CameraFollow;
}

namespace scenes {

/// What the play button switches on, as the game scene built it.
struct RunPieces {
    /// The run's world, with its `RunStage`.
    engine::GameObject* world = nullptr;
    /// The main camera's follower, which turns to the hero chosen in the shop.
    game::CameraFollow* follow = nullptr;
    engine::GameObject* challengePanel = nullptr;
    engine::GameObject* turnPanel = nullptr;
};

/// The hero selection screen under `canvas`, hidden: the shop in its scroll view ("ShopPlace"), a "Back"
/// button to the menu and the "Play" button (`Go` over `run`), the one in focus.
BuiltScreen buildHeroSelectScreen(engine::GameObject& canvas, const RunPieces& run);

} // namespace scenes
