/*
 * Assembles the menu canvas and the scene's event system. The order in `buildMenus` matters: the
 * two start panels come first because the hero selection page copies their pointers, and the menu
 * comes last because its buttons need the other pages.
 */
#include "scenes/menu/Menus.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/ObjectNames.hpp"
#include "scenes/menu/MenuScreen.hpp"
#include "scenes/menu/SettingsScreen.hpp"
#include "scenes/menu/StartPanel.hpp"
#include "scenes/menu/StatisticsScreen.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/DontDestroy.hpp"

namespace scenes {

namespace {
/// Over the in-run HUD.
constexpr int kMenuSortingOrder = 20;
} // namespace

void buildEventSystem(engine::Engine& engine, engine::GameObject* firstSelected) {
    engine::GameObject& o = engine.createObject("EventSystem");
    o.addComponent<game::DontDestroy>();
    // The pointer is only stored here, so the button must already be built, as it is when it comes
    // from `buildMenus`.
    o.addComponent<engine::EventSystem>().firstSelectedGameObject = firstSelected;
    o.addComponent<game::DisableDeselectUI>();
}

engine::GameObject& buildMenus(engine::Engine& engine, RunPieces run, const RunHud& hud) {
    engine::GameObject& canvas = engine.createObject("MenuCanvas");
    canvas.addComponent<engine::Canvas>().sortingOrder = kMenuSortingOrder;
    // `run` is this function's own copy, so filling in the panels leaves the caller's pieces
    // unchanged.
    run.challengePanel = &buildStartPanel(canvas, game::names::kChallengePanel, "TAP TO START", hud);
    run.turnPanel = &buildStartPanel(canvas, game::names::kTurnPanel, "PLAYER 1", hud);
    const BuiltScreen heroSelect = buildHeroSelectScreen(canvas, run);
    const BuiltScreen statistics = buildStatisticsScreen(canvas);
    const BuiltScreen settings = buildSettingsScreen(canvas);
    return buildMenuScreen(canvas, heroSelect, statistics, settings).defaultButton;
}

} // namespace scenes
