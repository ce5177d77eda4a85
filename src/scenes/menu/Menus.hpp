#pragma once

#include "scenes/menu/HeroSelectScreen.hpp"

namespace scenes {

struct RunHud;

/// The scene's event system object, "EventSystem": the event system with `firstSelected` (may be null)
/// selected at start, `DisableDeselectUI` keeping some button selected, and `DontDestroy` so that the scene
/// has one.
void buildEventSystem(engine::Engine& engine, engine::GameObject* firstSelected);

/// The menus' canvas over the run's: the menu (shown), the hero selection and statistics screens, and the
/// panels that open with a run ("ChallengePanel", "TurnPanel", made here, so `run` leaves them out), all
/// wired to `run` and `hud`. Returns the button in focus at the start.
engine::GameObject& buildMenus(engine::Engine& engine, RunPieces run, const RunHud& hud);

} // namespace scenes
