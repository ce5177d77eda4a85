/*
 * Builds one prompt line in two versions under a shared parent, a keyboard and touch text and a
 * controller line, which padHint then switches between.
 */
#include "scenes/hints/TapHint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiKit.hpp"
#include "scenes/art/Palette.hpp"
#include "scenes/hints/PadHint.hpp"
#include "ui/blinktapText.hpp"

#include <string>

namespace scenes {

engine::GameObject& tapHint(engine::GameObject& window, const char* what) {
    constexpr int kFontSize = 32;
    const engine::ui::LabelStyle style{.color = palette::kEnergyFull};
    engine::GameObject& tap = engine::ui::node(window, "tap", {0.5f, 0.0f}, {0.0f, 28.0f}, {900.0f, 50.0f});
    engine::GameObject& keys = engine::ui::fill(tap, "keys");
    engine::ui::label(keys, std::string("TAP OR PRESS SPACE TO ") + what, kFontSize,
                      engine::TextAnchor::MiddleCenter, style);
    // Blinks separately, since padHint's `blink` reaches only the labels it creates itself.
    keys.addComponent<game::blinktapText>();
    // Needs `keys` built first, as it becomes the version the controller line replaces.
    padHint(tap, &keys, {"PRESS", PadButton::A, std::string("TO ") + what}, kFontSize, style, true);
    return tap;
}

} // namespace scenes
