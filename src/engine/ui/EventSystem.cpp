#include "engine/ui/EventSystem.hpp"

#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasWalk.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiScreen.hpp"

#include <algorithm>

namespace engine {

namespace {

CurrentInstance<EventSystem> gCurrent;

/// The object and its parents, nearest first.
std::vector<GameObject*> chainOf(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o; o = o->parent()) out.push_back(o);
    return out;
}

template <class T> T* inChain(GameObject* o) {
    for (; o; o = o->parent()) {
        if (T* t = o->getComponent<T>(); t && t->isActiveAndEnabled()) return t;
    }
    return nullptr;
}

// The nearest selectable decides: when it is not interactable the answer is null, so a press does
// not fall through to one further up.
Selectable* interactableInChain(GameObject* o) {
    for (; o; o = o->parent()) {
        if (auto* s = o->getComponent<Selectable>()) return s->isInteractable() ? s : nullptr;
    }
    return nullptr;
}

template <class Handler, class F> void sendTo(GameObject& o, F&& f) {
    for (const auto& c : o.components()) {
        if (!c->alive()) continue;
        if (auto* h = dynamic_cast<Handler*>(c.get())) f(*h);
    }
}

Vec2 toCanvas(Vec2 screen) {
    return Canvas::screenToCanvas(screen);
}

} // namespace

// Returns the remembered event system while it is active; otherwise searches the current engine's
// objects and remembers the result, null included.
EventSystem* EventSystem::current() {
    if (EventSystem* es = gCurrent.get(); es && es->isActiveAndEnabled()) return es;
    EventSystem* found = nullptr;
    if (Engine* engine = Engine::currentOrNull()) {
        for (const auto& o : engine->objects()) {
            auto* es = o->getComponent<EventSystem>();
            if (es && es->isActiveAndEnabled()) {
                found = es;
                break;
            }
        }
    }
    gCurrent.take(found);
    return found;
}

void EventSystem::onEnable() {
    // The widgets of a pause panel still show their selection.
    setRunsWhilePaused(true);
    gCurrent.take(this);
    Engine& own = engine();
    // The step captures the engine and looks the event system up on each call, so it follows a
    // change of the current one and holds no pointer to this object.
    own.input().setUiStep([&own] {
        EventSystem* es = current();
        if (es && &es->engine() == &own) es->routeInput();
    });
}

void EventSystem::onDisable() {
    gCurrent.release(*this);
    // With no event system left, input goes straight to gameplay.
    if (!current()) engine().input().setUiStep({});
}

void EventSystem::start() {
    // The screen on top chose its control already (or a pointer did in the first frame).
    if (selected_) return;
    GameObject* first = firstSelectedGameObject.get();
    if (const ScreenStack* stack = ScreenStack::find(engine()); stack && stack->top()) {
        UiScreen* top = stack->top();
        if (!first || !top->contains(*first)) first = top->defaultControl();
    }
    if (first) setSelectedGameObject(first);
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    if (selecting_) return;
    selecting_ = true;
    selected_ = object;
    selecting_ = false;
}

GameObject* EventSystem::raycast(Vec2 screen) const {
    const std::uint64_t generation = engine().uiGeneration();
    const int width = Screen::width();
    const int height = Screen::height();
    if (lastRay_.valid && lastRay_.generation == generation && lastRay_.screen.x == screen.x &&
        lastRay_.screen.y == screen.y && lastRay_.width == width && lastRay_.height == height)
        return lastRay_.hit.get();
    GameObject* hit = castRay(screen);
    lastRay_ = {true, screen, width, height, generation, hit};
    return hit;
}

GameObject* EventSystem::castRay(Vec2 screen) const {
    std::vector<Canvas*> canvases = canvasesInDrawOrder(engine());
    Vec2 p = toCanvas(screen);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* hit = nullptr;
        walkCanvas(**it, [&](Graphic& g, const std::optional<RectTransform::Rect>& clip) {
            if (!g.raycastTarget()) return;
            RectTransform* rt = g.rectTransform();
            if (!rt || !rt->canvasRect().contains(p)) return;
            if (clip && !clip->contains(p)) return;
            hit = &g.gameObject();
        });
        if (!hit) continue;
        // The screen on top blocks everything outside it, even what is drawn over it.
        const ScreenStack* stack = ScreenStack::find(engine());
        return !stack || stack->reaches(*hit) ? hit : nullptr;
    }
    return nullptr;
}

void EventSystem::update() {
    // Only one event system acts: the current one.
    if (current() != this) return;
    for (Selectable* s : Selectable::all()) {
        if (s->alive() && &s->engine() == &engine()) s->refreshLook();
    }
}

void EventSystem::routeInput() {
    Input& input = engine().input();
    ScreenStack* stack = ScreenStack::find(engine());
    if (stack) followStack(*stack);
    pointerStep(input);
    if (sendNavigationEvents) keyboardStep(input);
    if (stack) stack->afterWidgets(input);
}

void EventSystem::followStack(ScreenStack& stack) {
    stack.refresh();
    if (stack.topSerial() == seenTop_) return;
    seenTop_ = stack.topSerial();
    // What was pressed, dragged or hovered belonged to the screen before.
    if (Selectable* s = pressed_.get()) s->setPressedLook(false);
    pressed_.reset();
    if (ScrollRect* sr = dragScroll_.get()) sr->endDrag();
    dragScroll_.reset();
    dragging_ = false;
    // A pointer resting where the new screen has a button shows it hovered but does not take the selection;
    // one that moves this frame does, in the pointer step.
    const Input& input = engine().input();
    const Vec2 pointer = input.current().pointer;
    const Vec2 before = input.previous().pointer;
    const bool resting = pointer.x == before.x && pointer.y == before.y;
    moveHover(resting ? raycast(pointer) : nullptr, false);
}

void EventSystem::moveHover(GameObject* now, bool notify) {
    GameObject* before = hovered_.get();
    if (before == now) return;
    std::vector<GameObject*> oldChain = chainOf(before);
    std::vector<GameObject*> newChain = chainOf(now);
    auto shared = [](const std::vector<GameObject*>& chain, GameObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    hovered_ = now;
    for (GameObject* o : oldChain) {
        if (shared(newChain, o)) break;
        if (auto* s = o->getComponent<Selectable>()) s->setPointerInside(false);
        if (notify) sendTo<PointerExitHandler>(*o, [](PointerExitHandler& h) { h.onPointerExit(); });
    }
    for (GameObject* o : newChain) {
        if (shared(oldChain, o)) break;
        if (auto* s = o->getComponent<Selectable>()) s->setPointerInside(true);
        if (notify) sendTo<PointerEnterHandler>(*o, [](PointerEnterHandler& h) { h.onPointerEnter(); });
    }
}

void EventSystem::pointerStep(Input& input) {
    const InputState& in = input.current();
    bool touching =
        in.touchSupported && std::any_of(in.touches.begin(), in.touches.end(), [](const Touch& t) {
            return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        });
    if (in.touchSupported && !in.touches.empty()) lastTouch_ = in.touches.front().position;
    bool pressedNow = false;
    bool releasedNow = false;
    if (touching || (pointerWasDown_ && pressByTouch_)) {
        pressedNow = touching && !pointerWasDown_;
        releasedNow = !touching && pointerWasDown_;
    } else {
        // The mouse's own edges also catch a click that went down and up within one frame.
        pressedNow = input.mouseDown(0) && !pointerWasDown_;
        releasedNow = input.mouseUp(0) && (pointerWasDown_ || pressedNow);
    }
    if (pressedNow) {
        pressByTouch_ = touching;
        if (touching) pressFinger_ = in.touches.front().fingerId;
    }
    // A finger lets go where it last was; the mouse is wherever it points.
    Vec2 screen = touching || (releasedNow && pressByTouch_) ? lastTouch_ : in.pointer;
    Vec2 point = toCanvas(screen);

    GameObject* hit = raycast(screen);
    // Only a pointer that moves (or a finger that lands) moves the selection with it.
    const Vec2 before = touching || (releasedNow && pressByTouch_) ? screen : input.previous().pointer;
    const bool moved = screen.x != before.x || screen.y != before.y || pressedNow;
    moveHover(hit, moved);

    if (pressedNow) {
        press(hit, point);
        if (pressed_ || dragScroll_) {
            // Touch screens also send the press as a mouse click: hide both.
            input.takeMouseButton(0);
            if (pressByTouch_) input.takeTouch(pressFinger_);
        }
    }
    if (pointerWasDown_ && !releasedNow) dragTo(point);
    if (releasedNow) release(hit);

    if (in.wheel != 0.0f) {
        if (ScrollRect* sr = inChain<ScrollRect>(raycast(in.pointer))) {
            sr->scroll(in.wheel);
            input.takeWheel();
        }
    }
}

void EventSystem::press(GameObject* hit, Vec2 point) {
    pointerWasDown_ = true;
    pressPoint_ = point;
    dragging_ = false;
    Selectable* s = interactableInChain(hit);
    // A screen that is there to be read takes no press before its time.
    if (s && !screenAccepts(s->gameObject())) s = nullptr;
    pressed_ = s;
    dragScroll_ = inChain<ScrollRect>(hit);
    setSelectedGameObject(s ? &s->gameObject() : nullptr);
    if (s) {
        s->setPressedLook(true);
        s->onPointerDown(point);
    }
}

void EventSystem::dragTo(Vec2 point) {
    // Measured in canvas units, so it scales with the screen. Once passed, the drag lasts until
    // release, even if the pointer comes back.
    if (!dragging_ && distance(point, pressPoint_) > dragThreshold) {
        dragging_ = true;
        Selectable* s = pressed_.get();
        // A drag over a scroll view scrolls it instead of clicking what it started on; sliders keep it.
        if (dragScroll_ && s && !s->handlesDrag()) {
            s->setPressedLook(false);
            // Dropping the widget also keeps release() from clicking it.
            pressed_.reset();
        }
        if (ScrollRect* sr = dragScroll_.get(); sr && !pressed_) sr->beginDrag(pressPoint_);
    }
    if (Selectable* s = pressed_.get()) s->onPointerDrag(point);
    if (ScrollRect* sr = dragScroll_.get(); sr && dragging_ && !pressed_) sr->drag(point);
}

void EventSystem::release(GameObject* hit) {
    pointerWasDown_ = false;
    if (Selectable* s = pressed_.get()) {
        s->setPressedLook(false);
        // A click counts only if the pointer is let go over the widget it went down on.
        if (s->isInteractable() && interactableInChain(hit) == s) s->onSubmit();
    }
    if (ScrollRect* sr = dragScroll_.get()) sr->endDrag();
    pressed_.reset();
    dragScroll_.reset();
    dragging_ = false;
}

bool EventSystem::screenAccepts(const GameObject& object) const {
    const ScreenStack* stack = ScreenStack::find(engine());
    return !stack || stack->takesPresses(object);
}

void EventSystem::keyboardStep(Input& input) {
    const ScreenStack* stack = ScreenStack::find(engine());
    UiScreen* top = stack ? stack->top() : nullptr;
    Selectable* s = nullptr;
    if (GameObject* sel = selected_.get()) s = sel->getComponent<Selectable>();
    struct Arrow {
        Key key;
        Vec2 dir;
    };
    static constexpr Arrow kArrows[] = {
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};
    const bool usable = s && s->isInteractable() && (!top || top->contains(s->gameObject()));
    const auto fresh = [&input](Key k) { return input.keyDown(k) && !input.keyTaken(k); };
    const bool anyKey =
        std::any_of(std::begin(kArrows), std::end(kArrows), [&](const Arrow& a) { return fresh(a.key); }) ||
        fresh(Key::Enter) || fresh(Key::Space);
    if (!anyKey) return;
    if (!usable && top) {
        // The keys always reach the screen on top: lost or stale selections go back to its control.
        GameObject* focus = top->defaultControl();
        auto* f = focus ? focus->getComponent<Selectable>() : nullptr;
        if (!f || !f->isInteractable()) {
            // A screen with nothing chosen yet (a question): an arrow chooses from its middle outwards.
            const RectTransform* area = top->getComponent<RectTransform>();
            for (const Arrow& a : kArrows) {
                if (!area || !input.keyDown(a.key) || input.keyTaken(a.key)) continue;
                input.takeKey(a.key);
                Selectable* first = Selectable::nearest(engine(), area->canvasRect(), a.dir, top);
                if (first) setSelectedGameObject(&first->gameObject());
                return;
            }
            return;
        }
        setSelectedGameObject(focus);
        s = f;
    } else if (!usable) {
        return;
    }
    for (const Arrow& a : kArrows) {
        if (!input.keyDown(a.key) || input.keyTaken(a.key)) continue;
        if (s->onMove(a.dir)) {
            input.takeKey(a.key);
            continue;
        }
        if (Selectable* next = s->findSelectable(a.dir, top)) {
            input.takeKey(a.key);
            setSelectedGameObject(&next->gameObject());
            scrollIntoView(*next);
            return;
        }
    }
    const bool enter = input.keyDown(Key::Enter) && !input.keyTaken(Key::Enter);
    const bool space = input.keyDown(Key::Space) && !input.keyTaken(Key::Space);
    if (!enter && !space) return;
    // Space is also the thrust key: the press that pushed a button must not thrust.
    if (enter) input.takeKey(Key::Enter);
    if (space) input.takeKey(Key::Space);
    if (screenAccepts(s->gameObject())) s->onSubmit();
}

void EventSystem::scrollIntoView(Selectable& target) {
    RectTransform* rt = target.rectTransform();
    if (!rt) return;
    for (GameObject* o = target.gameObject().parent(); o; o = o->parent()) {
        if (auto* sr = o->getComponent<ScrollRect>()) sr->scrollIntoView(*rt);
    }
}

} // namespace engine
