/*
 * Links a screen to its engine's screen stack, which holds the open state; the screen keeps no
 * flag of its own. `open` goes through `ScreenStack::of`, while the other calls use `find` and
 * handle a null stack: the queries then answer false and `close` hides the object itself.
 */
#include "engine/ui/UiScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

void UiScreen::backWith(Button& button) {
    // Holds a `Ref` and looks the button up at each press, so one that is gone or not interactable
    // at that moment is ignored. Replaces any earlier `onBack`.
    onBack = [b = Ref<Button>(&button)] {
        if (Button* target = b.get(); target && target->isInteractable()) target->press();
    };
}

void UiScreen::open() {
    ScreenStack::of(engine()).open(*this);
}

void UiScreen::close() {
    if (ScreenStack* stack = ScreenStack::find(engine())) {
        stack->close(*this);
    } else {
        gameObject().setActive(false);
    }
}

bool UiScreen::isOpen() const {
    const ScreenStack* stack = ScreenStack::find(engine());
    return stack && stack->holds(*this);
}

bool UiScreen::isTop() const {
    const ScreenStack* stack = ScreenStack::find(engine());
    return stack && stack->top() == this;
}

bool UiScreen::acceptsInput() const {
    const ScreenStack* stack = ScreenStack::find(engine());
    return stack && stack->top() == this && stack->topSeconds() >= static_cast<double>(readSeconds);
}

bool UiScreen::contains(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == &gameObject()) return true;
    }
    return false;
}

// `startsUnchosen` overrides even a set `firstSelected`. A `firstSelected` without a `Selectable`
// only has to be active. The fallback scan checks engine and ancestry, so it cannot pick another
// screen's control outside this one.
GameObject* UiScreen::defaultControl() const {
    if (startsUnchosen) return nullptr;
    if (GameObject* first = firstSelected.get()) {
        auto* s = first->getComponent<Selectable>();
        if (first->activeInHierarchy() && (!s || s->isInteractable())) return first;
    }
    for (Selectable* s : Selectable::all()) {
        if (s->alive() && &s->engine() == &engine() && s->isInteractable() && contains(s->gameObject()))
            return &s->gameObject();
    }
    return nullptr;
}

UiScreen* UiScreen::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (auto* s = o->getComponent<UiScreen>()) return s;
    }
    return nullptr;
}

void UiScreen::onDisable() {
    if (ScreenStack* stack = ScreenStack::find(engine())) stack->lost(*this);
}

} // namespace engine
