/*
 * Builds widget trees from objects and components. `node` and `fill` create child objects with
 * their rectangles, `image` and `label` put a graphic on an object that already exists, and
 * `panel`, `button`, `scrollList` and `modal` combine these steps. Graphics start out ignoring the
 * pointer, and the builders that must catch it switch that on afterwards. `listRow` keeps no
 * counter: the content's height is the running total that places the next row.
 */
#include "engine/ui/UiKit.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/PortraitLayout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace engine::ui {

namespace {
constexpr const char* kLabelName = "label";
constexpr Vec2 kTop{0.5f, 1.0f};
// A cap on the growth, while `kPortraitWidthShare` is the target: on a canvas 1000 units wide, a
// 600 unit panel reaches 940 at a scale of about 1.57, but a 400 unit one stops at 1.8, 720 units
// wide.
constexpr float kPortraitGrow = 1.8f;
constexpr float kPortraitWidthShare = 0.94f;
} // namespace

GameObject& node(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = parent.engine().createObject(std::move(name), &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.setAnchored(anchor, position, size);
    // With the pivot on the anchor, an object anchored at {1, 1} puts its own top right corner on
    // the parent's, and negative offsets move it inward.
    rt.setPivot(anchor);
    return o;
}

void upright(GameObject& object, float scale, std::optional<Vec2> position, std::optional<Vec2> size) {
    auto& layout = object.addComponent<PortraitLayout>();
    layout.position = position;
    layout.size = size;
    layout.scale = scale;
}

void uprightFitWidth(GameObject& object, float maxScale, std::optional<Vec2> size) {
    auto& layout = object.addComponent<PortraitLayout>();
    layout.size = size;
    layout.scale = maxScale;
    layout.fitWidth = kPortraitWidthShare;
}

GameObject& fill(GameObject& parent, std::string name, float inset) {
    GameObject& o = parent.engine().createObject(std::move(name), &parent);
    o.addComponent<RectTransform>().setStretched({inset, inset}, {inset, inset});
    return o;
}

Image& image(GameObject& object, const Sprite& sprite, Color color) {
    auto& img = object.addComponent<Image>();
    img.sprite = sprite;
    img.setColor(color);
    img.setRaycastTarget(false);
    return img;
}

Text& label(GameObject& object, std::string text, int fontSize, TextAnchor alignment,
            const LabelStyle& style) {
    auto& t = object.addComponent<Text>();
    t.setText(std::move(text));
    t.fontSize = fontSize;
    t.bold = style.bold;
    t.alignment = alignment;
    // The outline scales with the letters: size 32 at a share of 0.07 gives 2.24 canvas units.
    t.outline = static_cast<float>(fontSize) * style.outlinePerSize;
    t.outlineColor = style.outlineColor;
    t.setColor(style.color);
    return t;
}

GameObject& panel(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                  const Sprite& background) {
    GameObject& p = node(parent, std::move(name), anchor, position, size);
    image(fill(p, kPanelBackground), background);
    return p;
}

Button& button(GameObject& object, const Sprite& sprite, std::string caption, int fontSize,
               const LabelStyle& style) {
    // `image` has just switched the raycast target off, so without this the button could not be
    // hit. The caption stays off, as `Text` sets in its constructor, and leaves the press to the
    // picture.
    image(object, sprite).setRaycastTarget(true);
    auto& b = object.addComponent<Button>();
    if (!caption.empty())
        label(fill(object, kLabelName), std::move(caption), fontSize, TextAnchor::MiddleCenter, style);
    return b;
}

Text* buttonLabel(const Button& button) {
    for (GameObject* child : button.gameObject().children()) {
        if (child->name() == kLabelName) return child->getComponent<Text>();
    }
    return nullptr;
}

ScrollRect& scrollList(GameObject& object, Color background) {
    image(object, {}, background).setRaycastTarget(true);
    auto& scroll = object.addComponent<ScrollRect>();
    GameObject& content = object.engine().createObject("content", &object);
    auto& rt = content.addComponent<RectTransform>();
    // Anchored along the parent's whole top edge, so a width delta of 0 means full width and the
    // height delta is the height itself. The top pivot makes added height extend downwards.
    rt.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rt.setPivot(kTop);
    rt.setSizeDelta({0.0f, 0.0f});
    scroll.content = rt;
    return scroll;
}

GameObject& listRow(ScrollRect& list, std::string name, float height, float spacing) {
    RectTransform* content = list.content.get();
    GameObject& parent = content ? content->gameObject() : list.gameObject();
    const float top = content ? content->sizeDelta().y : 0.0f;
    // A content height of 0 means no rows yet, so the first row gets no gap. Rows of 80 with
    // spacing 10 land at 0 and -90, and the content grows to 80, then 170.
    const float gap = top > 0.0f ? spacing : 0.0f;
    GameObject& row = parent.engine().createObject(std::move(name), &parent);
    auto& rt = row.addComponent<RectTransform>();
    rt.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rt.setPivot(kTop);
    rt.setAnchoredPosition({0.0f, -(top + gap)});
    rt.setSizeDelta({0.0f, height});
    if (content) content->setSizeDelta({content->sizeDelta().x, top + gap + height});
    return row;
}

Modal& modal(GameObject& canvas, std::string name, Vec2 panelSize, const Sprite& panelSprite,
             Color backdrop) {
    GameObject& root = fill(canvas, std::move(name));
    image(root, {}, backdrop).setRaycastTarget(true);
    auto& m = root.addComponent<Modal>();
    GameObject& shown = panel(root, "panel", {0.5f, 0.5f}, {}, panelSize, panelSprite);
    // Upright, a dialog grows to most of the screen's width instead of staying a small card.
    uprightFitWidth(shown, kPortraitGrow);
    m.panel = shown;
    root.setActive(false);
    return m;
}

} // namespace engine::ui
