/*
 * Small helpers for building interface objects: `node` and `fill` create a placed child, while
 * `image` and `label` add a picture or text to an object that already exists. A caller therefore
 * makes the rectangle first and then dresses it.
 */
#include "scenes/hud/UiBuild.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/art/Palette.hpp"

namespace scenes::ui {

using engine::Vec2;

engine::GameObject& node(engine::GameObject& parent, std::string name, Vec2 anchor, Vec2 position,
                         Vec2 size) {
    engine::GameObject& o = parent.engine().createObject(std::move(name), &parent);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setAnchored(anchor, position, size);
    // With the pivot on the anchor, the offset runs between matching corners: anchor {1, 1},
    // offset {-24, -24} leaves 24 units free at the right and top.
    rt.pivot = anchor;
    return o;
}

engine::GameObject& fill(engine::GameObject& parent, std::string name, float inset) {
    engine::GameObject& o = parent.engine().createObject(std::move(name), &parent);
    o.addComponent<engine::RectTransform>().setStretched({inset, inset}, {inset, inset});
    return o;
}

engine::Image& image(engine::GameObject& object, const engine::Sprite& sprite, engine::Color color) {
    auto& img = object.addComponent<engine::Image>();
    img.sprite = sprite;
    img.setColor(color);
    // Pictures let the pointer through, so decoration cannot block a control beneath it.
    img.raycastTarget = false;
    return img;
}

engine::Text& label(engine::GameObject& object, std::string text, int fontSize,
                    engine::TextAnchor alignment) {
    auto& t = object.addComponent<engine::Text>();
    t.setText(std::move(text));
    t.fontSize = fontSize;
    t.bold = true;
    t.alignment = alignment;
    // The outline grows with the text: size 40 gets 2.8 units.
    t.outline = static_cast<float>(fontSize) * 0.07f;
    t.outlineColor = palette::kHudOutline;
    t.setColor(palette::kHudText);
    return t;
}

} // namespace scenes::ui
