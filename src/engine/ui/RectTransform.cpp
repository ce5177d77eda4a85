/*
 * Works out rectangles on demand by climbing from an object to its canvas and composing anchors,
 * offsets and scales on the way back down. Nothing is cached, so a query sees the current values
 * of all parents. The anchor, pivot, position and size setters share one path that tells the
 * engine when a pointer target may have moved.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

namespace {

struct Frame {
    RectTransform::Rect rect; // with scales applied
    Vec2 scale{1.0f, 1.0f};   // accumulated scale of the frame's owner and its parents
};

Frame frameOf(const GameObject& object, bool withOwnScale);

/// Whether a pointer can hit something that `object`'s rectangle places: an enabled graphic that takes rays,
/// on it or below it. Moving anything else changes what no ray hits, and switching such a graphic on tells
/// the engine itself.
bool placesRayTargets(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.components()) {
        const auto* g = componentAs<Graphic>(c.get());
        if (g && g->alive() && g->enabled() && g->raycastTarget()) return true;
    }
    for (const GameObject* child : object.children()) {
        if (placesRayTargets(*child)) return true;
    }
    return false;
}

/// The rectangle and scale a child of `parent` is laid out in.
Frame parentFrame(const GameObject* parent) {
    // Without a parent the frame is an empty rectangle at the origin with scale 1.
    if (!parent) return {};
    if (parent->getComponent<RectTransform>()) return frameOf(*parent, true);
    if (auto* c = parent->getComponent<Canvas>()) {
        Vec2 s = c->size();
        return {{0.0f, 0.0f, s.x, s.y}, {1.0f, 1.0f}};
    }
    // An object with neither a RectTransform nor a Canvas is passed over, so its children are laid
    // out in the next frame above it.
    return parentFrame(parent->parent());
}

Frame frameOf(const GameObject& object, bool withOwnScale) {
    auto* rt = object.getComponent<RectTransform>();
    // A canvas fills its own size from the origin, even when its object also has a RectTransform;
    // this ends the climb.
    if (object.getComponent<Canvas>() || !rt) {
        if (auto* c = object.getComponent<Canvas>()) {
            Vec2 s = c->size();
            return {{0.0f, 0.0f, s.x, s.y}, {1.0f, 1.0f}};
        }
        return parentFrame(object.parent());
    }
    Frame p = parentFrame(object.parent());
    // Parent size before its scales, so anchors and sizes are in the parent's own units.
    Vec2 unscaled{p.scale.x != 0.0f ? p.rect.w / p.scale.x : 0.0f,
                  p.scale.y != 0.0f ? p.rect.h / p.scale.y : 0.0f};
    // A parent 400 units wide at scale 2 has `rect.w` 800 and `unscaled.x` 400. Anchors 0.25 to
    // 0.75 with a `sizeDelta` of 20 then give 20 + 0.5 * 400 = 220, which becomes 440 on the
    // canvas once the scale is applied below.
    Vec2 size = rt->sizeDelta() + Vec2{(rt->anchorMax().x - rt->anchorMin().x) * unscaled.x,
                                       (rt->anchorMax().y - rt->anchorMin().y) * unscaled.y};
    float ax0 = p.rect.x + p.rect.w * rt->anchorMin().x;
    float ax1 = p.rect.x + p.rect.w * rt->anchorMax().x;
    float ay0 = p.rect.y + p.rect.h * rt->anchorMin().y;
    float ay1 = p.rect.y + p.rect.h * rt->anchorMax().y;
    // The pivot picks the reference point between the anchors, and the offset is in the parent's
    // units, hence the parent's scale.
    Vec2 pivotAt{lerp(ax0, ax1, rt->pivot().x) + rt->anchoredPosition().x * p.scale.x,
                 lerp(ay0, ay1, rt->pivot().y) + rt->anchoredPosition().y * p.scale.y};
    Vec2 scale = p.scale;
    // Without its own scale the rectangle still carries the scales of its parents.
    if (withOwnScale) {
        Vec2 own = rt->scale();
        scale = {scale.x * own.x, scale.y * own.y};
    }
    float w = size.x * scale.x;
    float h = size.y * scale.y;
    // The corner is measured back from the pivot, so the pivot stays in place whatever the scale.
    return {{pivotAt.x - w * rt->pivot().x, pivotAt.y - h * rt->pivot().y, w, h}, scale};
}

} // namespace

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    set(anchorMin_, min);
    set(anchorMax_, max);
}

void RectTransform::setPivot(Vec2 p) {
    set(pivot_, p);
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    set(anchoredPosition_, p);
}

void RectTransform::setSizeDelta(Vec2 s) {
    set(sizeDelta_, s);
}

void RectTransform::set(Vec2& field, Vec2 value) {
    if (field.x == value.x && field.y == value.y) return;
    field = value;
    // The subtree is searched only after a real change, and the engine is told only if a ray
    // target lies in it.
    if (attached() && placesRayTargets(gameObject())) engine().uiChanged();
}

void RectTransform::setAnchored(Vec2 anchor, Vec2 position, Vec2 size) {
    setAnchors(anchor, anchor);
    setAnchoredPosition(position);
    setSizeDelta(size);
}

void RectTransform::setStretched(Vec2 insetMin, Vec2 insetMax) {
    setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    setPivot({0.5f, 0.5f});
    // In a parent 400 wide, insets of 10 left and 30 right give a size of -40 and a position of
    // -10: a width of 360 centred at 190, so from 10 to 370.
    setSizeDelta({-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)});
    setAnchoredPosition({(insetMin.x - insetMax.x) * 0.5f, (insetMin.y - insetMax.y) * 0.5f});
}

Vec2 RectTransform::size() const {
    Rect r = localRect();
    Frame p = parentFrame(gameObject().parent());
    // Dividing by the parent's scale undoes what `localRect` carries; a zero scale gives 0 instead
    // of a division by zero.
    return {p.scale.x != 0.0f ? r.w / p.scale.x : 0.0f, p.scale.y != 0.0f ? r.h / p.scale.y : 0.0f};
}

Vec2 RectTransform::scale() const {
    return transform().localScale();
}
void RectTransform::setScale(Vec2 s) {
    transform().setLocalScale(s);
}

RectTransform::Rect RectTransform::localRect() const {
    return frameOf(gameObject(), false).rect;
}
RectTransform::Rect RectTransform::canvasRect() const {
    return frameOf(gameObject(), true).rect;
}

Canvas* RectTransform::canvas() const {
    // The search starts at the object itself, so the nearest canvas wins.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>()) return c;
    }
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    return p ? p->getComponent<RectTransform>() : nullptr;
}

} // namespace engine
