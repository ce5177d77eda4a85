/*
 * Builds prompts for controller buttons: a whole line with words around a glyph, or a lone glyph
 * on a menu button. Both routes end in switchHints, which gives the two alternatives to a
 * DeviceHint on the holder. backKeys adds the Back binding on top of the glyph.
 */
#include "scenes/hints/PadHint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiScreen.hpp"
#include "ui/DeviceHint.hpp"
#include "ui/blinktapText.hpp"

#include <algorithm>

namespace scenes {

namespace ui = engine::ui;
using engine::TextAnchor;
using engine::Vec2;

namespace {

/// Room for the words on either side of the glyph, wider than any hint's half.
constexpr float kSideWidth = 600.0f;
/// A short caption ("BACK") is about this wide; a button's glyph goes in the space left of it.
constexpr float kCaption = 120.0f;
constexpr float kGlyph = 48.0f;

void words(engine::GameObject& line, const char* name, const std::string& text, float x, TextAnchor alignment,
           float height, int fontSize, const ui::LabelStyle& style, bool blink) {
    // An empty side creates no object, so a hint may have words on one side only.
    if (text.empty()) return;
    engine::GameObject& o = ui::node(line, name, {0.5f, 0.5f}, {x, 0.0f}, {kSideWidth, height});
    ui::label(o, text, fontSize, alignment, style).wrap = false;
    if (blink) o.addComponent<game::blinktapText>();
}

} // namespace

void switchHints(engine::GameObject& holder, engine::GameObject* keys, engine::GameObject* pad) {
    auto& hint = holder.addComponent<game::DeviceHint>();
    hint.keys = keys;
    hint.pad = pad;
    // The pad version starts hidden, leaving `keys` showing until DeviceHint switches them.
    if (pad) pad->setActive(false);
}

engine::GameObject& padHint(engine::GameObject& holder, engine::GameObject* keys, const PadWords& line,
                            int fontSize, const ui::LabelStyle& style, bool blink) {
    engine::GameObject& pad = ui::fill(holder, "pad");
    const float glyph = static_cast<float>(fontSize) * 1.3f;
    const float gap = static_cast<float>(fontSize) * 0.3f;
    // Distance from the line's middle to the centre of each word box. At font size 32 it is 20.8 +
    // 9.6 + 300 = 330.4, so a box's inner edge lies 30.4 out, one gap past the glyph.
    const float side = glyph * 0.5f + gap + kSideWidth * 0.5f;
    padGlyph(pad, "button", line.button, {0.5f, 0.5f}, {}, glyph);
    words(pad, "before", line.before, -side, TextAnchor::MiddleRight, glyph, fontSize, style, blink);
    words(pad, "after", line.after, side, TextAnchor::MiddleLeft, glyph, fontSize, style, blink);
    switchHints(holder, keys, &pad);
    return pad;
}

void buttonGlyph(engine::GameObject& button, PadButton pad) {
    const Vec2 size = button.getComponent<engine::RectTransform>()->sizeDelta();
    const float inset = 8.0f;
    // The tightest of three limits wins. A 200 by 70 button allows 48, 49 and (200 - 120) / 2 - 16
    // = 24, so the glyph is 24.
    const float side = std::min({kGlyph, size.y * 0.7f, (size.x - kCaption) * 0.5f - 2.0f * inset});
    engine::GameObject& glyph = padGlyph(button, "pad", pad, {0.0f, 0.5f}, {inset, 0.0f}, side);
    switchHints(button, nullptr, &glyph);
}

void backKeys(engine::UiScreen& screen, engine::GameObject& back) {
    if (auto* button = back.getComponent<engine::Button>()) screen.backWith(*button);
    buttonGlyph(back, PadButton::B);
}

} // namespace scenes
