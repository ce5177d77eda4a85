/*
 * Decides which canvases take part and in what order their graphics are visited, both for drawing
 * and for pointer hits. canvasesInDrawOrder picks and sorts the top-level canvases; walkCanvas
 * then goes down through one canvas's objects, narrowing the clip on the way. CanvasDrawer paints
 * in this order, while EventSystem::castRay takes the canvases in reverse and keeps the last hit
 * in each, so a change of order here alters both.
 */
#include "engine/ui/CanvasWalk.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

namespace engine {

namespace {

// Does not ask whether the canvas above is enabled, so disabling a canvas also drops those nested
// under it.
bool hasCanvasAbove(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        if (p->getComponent<Canvas>()) return true;
    }
    return false;
}

// The clip is passed by value: narrowing it for one scroll view reaches its descendants but not
// its siblings.
void walk(GameObject& object, std::optional<RectTransform::Rect> clip,
          const std::function<void(Graphic&, const std::optional<RectTransform::Rect>&)>& visit) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        auto* g = componentAs<Graphic>(c.get());
        if (g && g->alive() && g->enabled()) visit(*g, clip);
    }
    // A scroll view clips what lies inside it, not its own background.
    if (auto* scroll = object.getComponent<ScrollRect>(); scroll && scroll->enabled()) {
        if (auto* rt = object.getComponent<RectTransform>()) clip = intersect(clip, rt->canvasRect());
    }
    for (GameObject* child : object.children()) walk(*child, clip, visit);
}

} // namespace

std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::all()) {
        if (!c->attached() || !c->alive() || !c->enabled()) continue;
        const GameObject& o = c->gameObject();
        // Only the first canvas of an object counts, as a look-up by type would find.
        if (&o.engine() != &engine || !o.activeInHierarchy() || o.getComponent<Canvas>() != c) continue;
        // The walk of the outer canvas already reaches a nested one's graphics; listing both would
        // visit them twice.
        if (!hasCanvasAbove(o)) out.push_back(c);
    }
    // By order, then by creation of their objects.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        // std::sort is not stable, so equal orders need this tie-break to keep the same order each
        // frame.
        return a->gameObject().serial() < b->gameObject().serial();
    });
    return out;
}

void walkCanvas(Canvas& canvas,
                const std::function<void(Graphic&, const std::optional<RectTransform::Rect>&)>& visit) {
    walk(canvas.gameObject(), std::nullopt, visit);
}

std::optional<RectTransform::Rect> intersect(const std::optional<RectTransform::Rect>& a,
                                             const RectTransform::Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x);
    float y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w);
    float y1 = std::min(a->y + a->h, b.y + b.h);
    // Without overlap the size stops at 0 instead of going negative: spans 0 to 10 and 20 to 30
    // give x 20, w 0. That is still a clip, unlike nullopt, which means unclipped.
    return RectTransform::Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

} // namespace engine
