#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Text.hpp"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Modal;
class ScrollRect;
} // namespace engine

/// Builders for screens, panels and the HUD, made of the engine's widgets. Sizes and positions are canvas
/// units (y up). Pictures and labels are display-only: they never catch the pointer, so presses on them still
/// reach gameplay; buttons, scroll lists and modals do.
namespace engine::ui {

/// How a label looks: by default white bold text with a dark outline, readable over sky and ground.
struct LabelStyle {
    Color color = Color::white();
    Color outlineColor = Color::rgb(20, 30, 50, 200);
    /// Outline width as a share of the font size.
    float outlinePerSize = 0.07f;
    bool bold = true;
};

/// A user-interface object under `parent`, anchored at `anchor` of the parent's rectangle with its pivot
/// there too, moved by `position` and `size` big.
GameObject& node(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

/// On an upright screen, moves `object` to `position` (when given), resizes it to `size` (when given) and
/// grows it to `scale`.
void upright(GameObject& object, float scale, std::optional<Vec2> position = {},
             std::optional<Vec2> size = {});
/// On an upright screen, gives a centred panel `size` (when given) and grows it until it spans most of the
/// screen's width, at most to `maxScale`.
void uprightFitWidth(GameObject& object, float maxScale, std::optional<Vec2> size = {});

/// A node filling its parent, inset by `inset` on every side.
GameObject& fill(GameObject& parent, std::string name, float inset = 0.0f);

/// Puts a display-only picture on `object` (a plain box of `color` when the sprite is empty).
Image& image(GameObject& object, const Sprite& sprite, Color color = Color::white());

/// Puts a label on `object`.
Text& label(GameObject& object, std::string text, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter, const LabelStyle& style = {});

/// Name of a panel's background child.
inline constexpr char kPanelBackground[] = "background";

/// A node with a background picture as its first child (`kPanelBackground`), under whatever is added to the
/// panel later.
GameObject& panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                  const Sprite& background);

/// Makes `object` a button: its picture (which the pointer hits), the button, and the caption as a child
/// ("label") filling it, left out when `caption` is empty.
Button& button(GameObject& object, const Sprite& sprite, std::string caption = {}, int fontSize = 32,
               const LabelStyle& style = {});

/// The caption label `button` gave a button, or null.
Text* buttonLabel(const Button& button);

/// Makes `object` a vertical list that scrolls inside its rectangle: a viewport picture of `background`
/// (so drags and the wheel anywhere on it scroll) and a content child ("content") that grows with each
/// `listRow`.
ScrollRect& scrollList(GameObject& object, Color background = Color::rgb(0, 0, 0, 0));

/// Appends a row `height` tall, full width, `spacing` below the previous one, and returns it.
GameObject& listRow(ScrollRect& list, std::string name, float height, float spacing = 0.0f);

/// A modal under `canvas`, closed: a full-screen backdrop of `backdrop` that catches every pointer, and a
/// centred panel ("panel", the modal's `panel`) of `panelSize` with `panelSprite` as its background.
Modal& modal(GameObject& canvas, std::string name, Vec2 panelSize, const Sprite& panelSprite,
             Color backdrop = Color::rgb(0, 0, 0, 140));

} // namespace engine::ui
