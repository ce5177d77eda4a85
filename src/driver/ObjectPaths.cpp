/*
 * Looks up live game objects by name or path and works out whether and where a button can be
 * pressed. The finders share one depth-first walk over active objects and differ only in what they
 * accept: one wants an object a player could reach now, the other just an interactable button. The
 * second ignores screens lying on top and scrolling, so a caller that needs a press to land also
 * asks for the covering screen, scrolls the button into view and only then takes its tap point.
 * Nothing is cached, so every lookup walks the tree again.
 */
#include "driver/ObjectPaths.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/ObjectNames.hpp"

namespace driver {

namespace {

// An inactive object ends the descent, so its whole subtree is skipped.
void visitActive(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (engine::GameObject* child : object.children()) visitActive(*child, visit);
}

/// The first active object matching `name` for which `accept` holds.
engine::GameObject* findFirst(const engine::Engine& engine, std::string_view name,
                              const std::function<bool(engine::GameObject&)>& accept) {
    engine::GameObject* found = nullptr;
    // The walk cannot be cut short, so after the first match the `found` test turns the remaining
    // visits into no-ops, and `accept` is not asked again.
    forEachActive(engine, [&](engine::GameObject& o) {
        if (!found && matchesName(o, name) && accept(o)) found = &o;
    });
    return found;
}

} // namespace

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool matchesName(const engine::GameObject& object, std::string_view name) {
    // Compare the last name of `name` with the object, the one before with its parent, and so on.
    const engine::GameObject* o = &object;
    // "Menu/Single" against Canvas/Menu/Single: "Single" equals the object, `name` shrinks to
    // "Menu", which equals the parent and has no slash left, so it matches. Running out of parents
    // first means the path is longer than the object's own, hence false.
    while (o) {
        const std::size_t slash = name.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
        if (last != o->name()) return false;
        if (slash == std::string_view::npos) return true;
        name = name.substr(0, slash);
        o = o->parent();
    }
    return false;
}

void forEachActive(const engine::Engine& engine, const std::function<void(engine::GameObject&)>& visit) {
    for (const auto& o : engine.objects()) {
        // Only roots start a walk; children are reached through their parents, which keeps them
        // from being visited twice.
        if (!o->parent()) visitActive(*o, visit);
    }
}

engine::GameObject* findReady(const engine::Engine& engine, std::string_view name) {
    const engine::ScreenStack* stack = engine::ScreenStack::find(engine);
    return findFirst(engine, currentName(name), [stack](engine::GameObject& o) {
        const engine::Button* button = o.getComponent<engine::Button>();
        if (button && !button->isInteractable()) return false;
        const engine::UiScreen* on = stack ? stack->holding(o) : nullptr;
        // An object on no screen, or an engine without a screen stack, passes here.
        return !on || (on == stack->top() && on->acceptsInput());
    });
}

const engine::UiScreen* coveringScreen(const engine::Engine& engine, const engine::GameObject& object) {
    const engine::ScreenStack* stack = engine::ScreenStack::find(engine);
    if (!stack || stack->reaches(object)) return nullptr;
    return stack->top();
}

bool bringIntoView(const engine::Engine& engine, const engine::Button& button) {
    const auto* rect = button.gameObject().getComponent<engine::RectTransform>();
    if (!rect) return false;
    // Goes from the innermost scroll view outwards. The rectangle is read for the hit test only
    // after all of them have scrolled.
    for (engine::GameObject* o = button.gameObject().parent(); o; o = o->parent()) {
        if (auto* scroll = o->getComponent<engine::ScrollRect>()) scroll->scrollIntoView(*rect);
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system for this very engine no hit test is possible, and the button counts
    // as reachable.
    if (!events || &events->engine() != &engine) return true;
    // What a finger at its centre would hit: the button itself or something on it (its label).
    for (const engine::GameObject* hit =
             events->raycast(engine::Canvas::canvasToScreen(rect->canvasRect().center()));
         hit; hit = hit->parent()) {
        if (hit == &button.gameObject()) return true;
    }
    return false;
}

// Only the bare old name is translated; a path ending in it comes back unchanged.
std::string_view currentName(std::string_view name) {
    // The services screens' Back button was called so before every screen's Back had one name.
    return name == "ServicesBack" ? std::string_view(game::names::kBack) : name;
}

engine::Button* findTappable(const engine::Engine& engine, std::string_view name) {
    name = currentName(name);
    engine::GameObject* found = findFirst(engine, name, [](engine::GameObject& o) {
        const engine::Button* button = o.getComponent<engine::Button>();
        return button && button->isInteractable();
    });
    return found ? found->getComponent<engine::Button>() : nullptr;
}

std::optional<engine::Vec2> tapPoint(const engine::Button& button) {
    const auto* rect = button.gameObject().getComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return engine::Canvas::canvasToScreen(rect->canvasRect().center());
}

} // namespace driver
