#pragma once

#include "engine/core/Component.hpp"

namespace game {

class counter;

/// The continue control of the panel that opens with a run, on a child of that panel: a release of the
/// primary mouse button, the space key going down or a finger on a touch screen dismisses the panel, shows
/// the in-run HUD and starts the countdown.
class PlaySingle : public engine::Component {
public:
    /// The in-run HUD (scene data).
    engine::Ref<engine::GameObject> ingame;
    /// The run's countdown (scene data).
    engine::Ref<counter> cnt;

protected:
    void update() override;
};

} // namespace game
