#pragma once

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace game {
class Energy;
class counter;
class GroundMarker;
} // namespace game

namespace scenes {

/// The in-run overlay and the pieces the run's components are wired to.
struct RunHud {
    engine::Ref<engine::GameObject> root; ///< the in-run HUD (carries `InGameVars`)
    engine::Ref<engine::GameObject> single;
    engine::Ref<engine::GameObject> multi;
    engine::Ref<engine::Text> distanceT;
    engine::Ref<engine::Text> distanceT1;
    engine::Ref<engine::Text> coinsT;
    engine::Ref<engine::Text> p1;
    engine::Ref<engine::Text> p2;
    engine::Ref<engine::GameObject> altitudeMeter;
    /// Needs the ground to measure to.
    engine::Ref<game::GroundMarker> groundMarker;
    /// The energy, on the bar that shows it.
    engine::Ref<game::Energy> bar;
    engine::Ref<engine::GameObject> btnFire;
    engine::Ref<engine::GameObject> status;
    /// The status panel's message, with the `textAppear` that hides the panel after it.
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> restCountdown;
    engine::Ref<engine::Text> restCountdownText;
    engine::Ref<game::counter> countdown;
    /// Shown by the hero controller when the jump is over (the scene picks it).
    engine::Ref<engine::GameObject> endManager;
};

/// Builds the run's canvas under `parent`. The HUD root starts hidden; the status panel, the rest hint, the
/// rest countdown and the altitude meter start hidden; the countdown starts disabled.
RunHud buildRunHud(engine::GameObject& parent);

/// The end panel of a jump started directly, hidden, on the HUD: it lists the results and a key or tap
/// starts the next jump. It becomes `hud.endManager`.
void addJumpOverPanel(RunHud& hud);

} // namespace scenes
