/*
 * Assembles the menu canvas from the window and screen builders, and creates the event system
 * object. The builders run in order of need: the run windows supply panels for the hero selection,
 * and the menu screen comes last because it takes the other three screens. The button it yields
 * can be handed to buildEventSystem, which is why the menus are built first.
 */
#include "scenes/Menus.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/ObjectNames.hpp"
#include "scenes/art/CanvasOrders.hpp"
#include "scenes/flow/RunFlowWindows.hpp"
#include "scenes/menu/MenuScreen.hpp"
#include "scenes/menu/PausePanel.hpp"
#include "scenes/menu/SettingsScreen.hpp"
#include "scenes/menu/StatisticsScreen.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/DontDestroy.hpp"
#include "ui/menu/MuteKey.hpp"

namespace scenes {

void buildEventSystem(engine::Engine& engine, engine::GameObject* firstSelected) {
    engine::GameObject& o = engine.createObject("EventSystem");
    o.addComponent<game::DontDestroy>();
    o.addComponent<engine::EventSystem>().firstSelectedGameObject = firstSelected;
    o.addComponent<game::DisableDeselectUI>();
    o.addComponent<game::MuteKey>();
}

engine::GameObject& buildMenus(engine::Engine& engine, RunPieces run, const RunHud& hud,
                               game::enableEndWindow& transition, game::PauseControl& pause) {
    engine::GameObject& canvas = engine.createObject("MenuCanvas");
    canvas.addComponent<engine::Canvas>().setSortingOrder(canvases::kMenus);
    const RunFlowWindows windows = buildRunFlowWindows(canvas, hud, transition);
    pauseOnBack(*windows.challengePanel, pause);
    pauseOnBack(*windows.turnPanel, pause);
    // `run` is this function's own copy, so the caller's pieces keep their values. Both panels
    // must be filled in before the hero selection screen is built from it.
    run.challengePanel = windows.challengePanel;
    run.turnPanel = windows.turnPanel;
    const BuiltScreen heroSelect = buildHeroSelectScreen(canvas, run);
    const BuiltScreen statistics = buildStatisticsScreen(canvas);
    const BuiltScreen settings = buildSettingsScreen(canvas);
    return buildMenuScreen(canvas, heroSelect, statistics, settings).defaultButton;
}

} // namespace scenes
