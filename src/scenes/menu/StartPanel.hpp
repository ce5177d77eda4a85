#pragma once

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}

namespace scenes {

struct RunHud;

/// A panel that opens with a run and lets it start on a tap, under `canvas`, named `name`, showing `title`:
/// its child "tap" carries `PlaySingle`, which hides the panel, shows the HUD and starts the countdown.
/// Starts hidden. The challenge panel ("ChallengePanel") and the two-player turn panel ("TurnPanel") are
/// built this way until their own content comes.
engine::GameObject& buildStartPanel(engine::GameObject& canvas, const char* name, const char* title,
                                    const RunHud& hud);

} // namespace scenes
