#pragma once

#include "engine/ui/UiKit.hpp"
#include "scenes/art/PadGlyph.hpp"

#include <string>

namespace engine {
class UiScreen;
class GameObject;
} // namespace engine

namespace scenes {

/// A hint's words for the controller: "BEFORE (button) AFTER".
struct PadWords {
    std::string before;
    PadButton button = PadButton::A;
    std::string after;
};

/// Gives `holder` the controller's hint as its child "pad", filling it, in place of `keys` (the mouse,
/// keyboard and touch hint, or null where there is none): the glyph at the middle of the line, the words
/// right and left of it, in `style` at `fontSize`, blinking like a tap hint when `blink`. Which one shows
/// follows the device the player used last.
engine::GameObject& padHint(engine::GameObject& holder, engine::GameObject* keys, const PadWords& words,
                            int fontSize, const engine::ui::LabelStyle& style, bool blink);

/// Shows `pad` in place of `keys` (either may be null) on `holder` while a controller was used last.
void switchHints(engine::GameObject& holder, engine::GameObject* keys, engine::GameObject* pad);

/// Puts the glyph of `pad`, the controller button that presses the menu button on `button`, on that
/// button's left end, shown while a controller was used last.
void buttonGlyph(engine::GameObject& button, PadButton pad);

/// Makes Escape, and so a controller's B, press the Back button on `back` while `screen` is on top, and
/// gives it B's glyph.
void backKeys(engine::UiScreen& screen, engine::GameObject& back);

} // namespace scenes
