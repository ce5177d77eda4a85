#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

namespace engine {

namespace {
std::vector<Selectable*>& registry() {
    static std::vector<Selectable*> all;
    return all;
}

/// `point` shows through every scroll view around `object`: what is scrolled out of sight is not navigated
/// to.
bool inSight(const GameObject& object, Vec2 point) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (!o->getComponent<ScrollRect>()) continue;
        const RectTransform* viewport = o->getComponent<RectTransform>();
        if (viewport && !viewport->canvasRect().contains(point)) return false;
    }
    return true;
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
        const Color tints[] = {colors.normal, colors.highlighted, colors.pressed, colors.selected,
                               colors.disabled};
        g->setStateTint(tints[static_cast<int>(s)]);
    } else {
        g->setStateTint(Color::white());
    }
    if (auto* image = dynamic_cast<Image*>(g)) {
        const Sprite none;
        const Sprite* swaps[] = {&none, &spriteState.highlighted, &spriteState.pressed, &spriteState.selected,
                                 &spriteState.disabled};
        image->overrideSprite = transition == Transition::SpriteSwap ? *swaps[static_cast<int>(s)] : none;
    }
}

Selectable* Selectable::findSelectable(Vec2 direction, const Modal* within) const {
    RectTransform* own = rectTransform();
    if (!own) return nullptr;
    Vec2 from = own->canvasRect().center();
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : registry()) {
        if (s == this || !s->alive() || &s->engine() != &engine() || !s->isInteractable()) continue;
        if (within && !within->contains(s->gameObject())) continue;
        RectTransform* rt = s->rectTransform();
        if (!rt) continue;
        const Vec2 centre = rt->canvasRect().center();
        if (!inSight(s->gameObject(), centre)) continue;
        Vec2 d = centre - from;
        float along = dot(d, direction);
        if (along <= 0.0f) continue;
        // Favour what lies straight ahead and near: along / distance², with the sideways part counted twice
        // so that a button on the same row beats a nearer one up the screen.
        const float sideways = d.lengthSquared() - along * along;
        float score = along / std::max(along * along + 4.0f * sideways, 1e-6f);
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

} // namespace engine
