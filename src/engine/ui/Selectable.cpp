/*
 * Keeps a list of live widgets, works out how each should look, and finds the next one in a given
 * direction. Constructors and destructors maintain the list, which nearest scans for candidates;
 * findSelectable is that scan started from the widget's own rectangle. The look is derived afresh
 * from interactability, two flags and the event system's selection, so a changed flag shows only
 * once refreshLook runs again.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiScreen.hpp"

#include <algorithm>

namespace engine {

namespace {
// A static inside the function is built by the first constructor that needs it, whatever the order
// of static initialisation. All engines share the list, so nearest has to filter by engine.
std::vector<Selectable*>& registry() {
    static std::vector<Selectable*> all;
    return all;
}

/// The nearest scroll view around `object`, or null.
const ScrollRect* scrollOf(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (const auto* sr = o->getComponent<ScrollRect>()) return sr;
    }
    return nullptr;
}

bool inView(const ScrollRect& list, Vec2 point) {
    const auto* viewport = list.getComponent<RectTransform>();
    return !viewport || viewport->canvasRect().contains(point);
}

} // namespace

Selectable::Selectable() {
    registry().push_back(this);
}

Selectable::~Selectable() {
    std::erase(registry(), this);
}

const std::vector<Selectable*>& Selectable::all() {
    return registry();
}

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInput(gameObject());
}

Selectable::State Selectable::currentState() const {
    // The order of these checks is the precedence: a widget both pressed and selected shows
    // Pressed, and a disabled one shows Disabled whatever its flags say.
    if (!isInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == &gameObject()) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

RectTransform* Selectable::rectTransform() const {
    return getComponent<RectTransform>();
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Image>();
}

void Selectable::refreshLook() {
    Graphic* g = graphic();
    if (!g) return;
    State s = currentState();
    if (transition == Transition::ColorTint) {
        // Indexed by State, so the entries must stay in the enum's order; the same goes for the
        // sprites below.
        const Color tints[] = {colors.normal, colors.highlighted, colors.pressed, colors.selected,
                               colors.disabled};
        g->setStateTint(tints[static_cast<int>(s)]);
    } else {
        g->setStateTint(Color::white());
    }
    if (auto* image = componentAs<Image>(g)) {
        const Sprite none;
        const Sprite* swaps[] = {&none, &spriteState.highlighted, &spriteState.pressed, &spriteState.selected,
                                 &spriteState.disabled};
        // In the Normal state, and with any other transition, the empty sprite replaces an
        // override set earlier.
        image->overrideSprite = transition == Transition::SpriteSwap ? *swaps[static_cast<int>(s)] : none;
    }
}

Selectable* Selectable::findSelectable(Vec2 direction, const UiScreen* within) const {
    RectTransform* own = rectTransform();
    if (!own) return nullptr;
    return nearest(engine(), own->canvasRect(), direction, within, this);
}

Selectable* Selectable::nearest(const Engine& engine, const RectTransform::Rect& here, Vec2 direction,
                                const UiScreen* within, const Selectable* except) {
    const Vec2 from = here.center();
    // Without `except` there is no own list, so a widget inside a list then counts only while its
    // centre is within the viewport.
    const ScrollRect* ownList = except ? scrollOf(except->gameObject()) : nullptr;
    Selectable* best = nullptr;
    bool bestInLine = false;
    float bestScore = 0.0f;
    for (Selectable* s : registry()) {
        if (s == except || !s->alive() || &s->engine() != &engine || !s->isInteractable()) continue;
        if (within && !within->contains(s->gameObject())) continue;
        RectTransform* rt = s->rectTransform();
        if (!rt) continue;
        const RectTransform::Rect there = rt->canvasRect();
        const Vec2 centre = there.center();
        // What a list has scrolled out of sight is reached from inside the list only, moving along it.
        const ScrollRect* list = scrollOf(s->gameObject());
        if (list && list != ownList && !inView(*list, centre)) continue;
        Vec2 d = centre - from;
        float along = dot(d, direction);
        if (along <= 0.0f) continue;
        // What shares the row (or column) comes first, so a button beside this one beats a nearer one
        // diagonally; then what lies straight ahead and near: along / distance².
        const bool inLine = direction.x != 0.0f ? there.y < here.y + here.h && here.y < there.y + there.h
                                                : there.x < here.x + here.w && here.x < there.x + there.w;
        // Straight ahead at 10 scores 10 / 100 = 0.1 and at 20 scores 0.05; 10 ahead and 10 aside
        // also scores 10 / 200 = 0.05. The floor keeps the divisor from vanishing when centres
        // almost coincide.
        float score = along / std::max(d.lengthSquared(), 1e-6f);
        // A candidate in line replaces one that is not, whatever their scores; on an equal score
        // the widget created earlier stays.
        if ((inLine && !bestInLine) || (inLine == bestInLine && score > bestScore)) {
            bestInLine = inLine;
            bestScore = score;
            best = s;
        }
    }
    return best;
}

} // namespace engine
