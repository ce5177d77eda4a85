/*
 * Builds the pause panel and routes the Back action for pausing and resuming. One `PauseControl`
 * on the canvas serves the three buttons, the modal and the in-run HUD. On the HUD Back goes to
 * `backPressed`; on the open panel it goes to `resume`. The handlers hold a `Ref` to the control,
 * so a press after it is gone does nothing.
 */
#include "scenes/menu/PausePanel.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/PauseControl.hpp"
#include "game/run/RunStage.hpp"
#include "scenes/art/CanvasOrders.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/PadHint.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "scenes/menu/MenuBinding.hpp"

#include <array>

namespace scenes {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

constexpr Vec2 kPanelSize{560.0f, 470.0f};
constexpr Vec2 kButtonSize{400.0f, 82.0f};

struct Row {
    const char* name;
    const char* caption;
    void (game::PauseControl::*operation)();
    float y;
};
// The first row gets the focus and the B glyph, so Resume must stay first. Rows are 100 apart and
// buttons 82 high, which leaves a gap of 18.
constexpr std::array<Row, 3> kRows{{
    {game::names::kResume, "RESUME", &game::PauseControl::resumePressed, 60.0f},
    {game::names::kRestart, "RESTART", &game::PauseControl::restart, -40.0f},
    {game::names::kPauseMenu, "MENU", &game::PauseControl::toMenu, -140.0f},
}};

} // namespace

void pauseOnBack(engine::GameObject& screen, game::PauseControl& control) {
    auto* own = screen.getComponent<engine::UiScreen>();
    // A page the screen already has is reused with its other settings intact; only its `onBack` is
    // replaced.
    engine::UiScreen& page = own ? *own : screen.addComponent<engine::UiScreen>();
    page.onBack = [c = engine::Ref<game::PauseControl>(&control)] {
        if (game::PauseControl* target = c.get()) target->backPressed();
    };
}

game::PauseControl& buildPausePanel(engine::Engine& engine, game::RunStage& stage) {
    engine::GameObject& canvas = engine.createObject("PauseCanvas");
    canvas.addComponent<engine::Canvas>().setSortingOrder(canvases::kPause);
    auto& control = canvas.addComponent<game::PauseControl>();
    control.stage = &stage;
    engine::Modal& modal =
        ui::modal(canvas, game::names::kPausePanel, kPanelSize, menuart::board(kPanelSize));
    control.panel = &modal;
    engine::GameObject& panel = *modal.panel;
    ui::label(ui::node(panel, "title", {0.5f, 1.0f}, {0.0f, -24.0f}, {500.0f, 100.0f}), "PAUSED", 76)
        .setColor(palette::kSignBoard);
    for (const Row& row : kRows) {
        engine::GameObject& o = ui::node(panel, row.name, {0.5f, 0.5f}, {0.0f, row.y}, kButtonSize);
        bind(menuart::menuButton(o, row.caption, 40), control, row.operation);
        // True for the first row only, since the body fills the field in.
        if (!modal.firstSelected) {
            modal.firstSelected = &o;
            // Keyboard players know Escape from pausing; a controller player is shown that B resumes.
            buttonGlyph(o, PadButton::B);
        }
    }
    modal.onBack = [c = engine::Ref<game::PauseControl>(&control)] {
        if (game::PauseControl* target = c.get()) target->resume();
    };
    // A stage without an in-run HUD still gets its panel; only the Back route from the HUD is left
    // out.
    if (stage.ingame) {
        auto& hud = stage.ingame->addComponent<engine::UiScreen>();
        // What the HUD's widgets leave is the jump's: the thrust, the taps on the ground.
        hud.gameplay = true;
        // Called after the page is added above, so it finds that page and keeps its `gameplay`
        // flag.
        pauseOnBack(*stage.ingame, control);
    }
    return control;
}

} // namespace scenes
