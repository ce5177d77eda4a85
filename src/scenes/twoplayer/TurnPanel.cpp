/*
 * Builds the turn panel with its three empty texts and gives them, with two background pictures,
 * to `game::TurnText`. The tap hint carries `PlayMulti`, and the panel is hidden before references
 * to it and both components are returned.
 */
#include "scenes/twoplayer/TurnPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "game/twoplayer/PlayMulti.hpp"
#include "game/twoplayer/TurnText.hpp"
#include "scenes/art/FlowArt.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/TapHint.hpp"

namespace scenes {

namespace ui = engine::ui;

TurnPanel buildTurnPanel(engine::GameObject& parent) {
    engine::GameObject& panel = ui::panel(parent, game::names::kTurnPanel, {0.5f, 0.5f}, {0.0f, -20.0f},
                                          {900.0f, 420.0f}, flowart::turnFirst());
    auto& texts = panel.addComponent<game::TurnText>();
    // Relies on `ui::panel` having made a background child with an `Image`; the lookup is
    // dereferenced without a check.
    texts.fonas = panel.findChild(ui::kPanelBackground)->getComponent<engine::Image>();
    // Both backgrounds are kept here so the picture can be swapped later; the panel itself opens
    // with the first.
    texts.first = flowart::turnFirst();
    texts.not_ = flowart::turnLater();
    texts.turn = ui::label(ui::node(panel, "turn", {0.5f, 1.0f}, {0.0f, -30.0f}, {840.0f, 90.0f}), "", 76);
    engine::Text& which =
        ui::label(ui::node(panel, "jump", {0.5f, 1.0f}, {0.0f, -120.0f}, {840.0f, 56.0f}), "", 44);
    which.setColor(palette::kEnergyFull);
    texts.kelintas = which;
    texts.aprasymas =
        ui::label(ui::node(panel, "rules", {0.5f, 0.5f}, {0.0f, -50.0f}, {820.0f, 90.0f}), "", 30);

    engine::GameObject& tap = tapHint(panel, "JUMP");
    // Sits on the hint's object, not on the panel.
    auto& play = tap.addComponent<game::PlayMulti>();
    panel.setActive(false);
    return {panel, texts, play};
}

} // namespace scenes
