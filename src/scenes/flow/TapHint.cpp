/*
 * Puts a one-line label near the window's bottom edge and the blink component on the same object,
 * so the returned child carries both text and blinking.
 */
#include "scenes/flow/TapHint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "scenes/art/Palette.hpp"
#include "ui/blinktapText.hpp"

namespace scenes {

engine::GameObject& tapHint(engine::GameObject& window, const char* caption) {
    engine::GameObject& tap = engine::ui::node(window, "tap", {0.5f, 0.0f}, {0.0f, 28.0f}, {900.0f, 50.0f});
    engine::ui::label(tap, caption, 32).setColor(palette::kEnergyFull);
    tap.addComponent<game::blinktapText>();
    return tap;
}

} // namespace scenes
