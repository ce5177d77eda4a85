#pragma once

#include "scenes/menu/HeroSelectScreen.hpp"

namespace game {
class PauseControl;
class enableEndWindow;
} // namespace game

namespace scenes {

struct RunHud;

/// The scene's event system object, "EventSystem": the event system with `firstSelected` (may be null)
/// selected at start, `DisableDeselectUI` keeping some button selected, and `DontDestroy` so that the scene
/// has one.
void buildEventSystem(engine::Engine& engine, engine::GameObject* firstSelected);

/// The menus' canvas over the run's: the menu (shown), the hero selection and statistics screens, and the
/// windows that open and close a run (the challenge and turn panels, made here, so `run` leaves them out;
/// the end and match result windows, which `transition` opens), all wired to `run` and `hud`; Escape and B
/// on the run's panels pause with `pause`. Returns the button in focus at the start.
engine::GameObject& buildMenus(engine::Engine& engine, RunPieces run, const RunHud& hud,
                               game::enableEndWindow& transition, game::PauseControl& pause);

} // namespace scenes
