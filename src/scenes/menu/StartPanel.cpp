/*
 * Builds a hidden board with a title and a tap line, and gives the `PlaySingle` on that line the
 * HUD's root and countdown, so the HUD has to be built first.
 */
#include "scenes/menu/StartPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/flow/PlaySingle.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hud/RunHud.hpp"
#include "scenes/menu/MenuArt.hpp"
#include "ui/blinktapText.hpp"

namespace scenes {

namespace ui = engine::ui;

namespace {
// Used for both the panel and its painted board, so the art fits without stretching.
constexpr engine::Vec2 kSize{700.0f, 280.0f};
}

engine::GameObject& buildStartPanel(engine::GameObject& canvas, const char* name, const char* title,
                                    const RunHud& hud) {
    engine::GameObject& panel =
        ui::panel(canvas, name, {0.5f, 0.5f}, {0.0f, 40.0f}, kSize, menuart::board(kSize));
    ui::label(ui::node(panel, "title", {0.5f, 1.0f}, {0.0f, -40.0f}, {640.0f, 100.0f}), title, 72);
    engine::GameObject& tap = ui::node(panel, "tap", {0.5f, 0.0f}, {0.0f, 40.0f}, {640.0f, 60.0f});
    ui::label(tap, "CLICK, TOUCH OR PRESS SPACE", 32).setColor(palette::kEnergyFull);
    tap.addComponent<game::blinktapText>();
    auto& start = tap.addComponent<game::PlaySingle>();
    start.ingame = hud.root;
    start.cnt = hud.countdown;
    // Hidden once its children are in place; the caller activates the returned panel to show it.
    panel.setActive(false);
    return panel;
}

} // namespace scenes
