/*
 * Keeps the open screens in an ordered list, lowest first, and derives from it what is shown, what
 * is selected and what input gameplay gets. Opening, closing and switching edit the list and then
 * settle it, which switches objects on or off and moves the selection when the top changes.
 * Screens that wait their turn queue in a second list until no other such screen is open. `busy_`
 * marks work in progress: a settle asked for meanwhile only sets `dirty_`, which the running
 * settle or a later refresh picks up.
 */
#include "engine/ui/ScreenStack.hpp"

#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiScreen.hpp"

#include <algorithm>

namespace engine {

namespace {

CurrentInstance<ScreenStack> gLast;

bool usable(GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    auto* s = object->getComponent<Selectable>();
    // An object without a Selectable counts as usable as long as it is active.
    return !s || s->isInteractable();
}

} // namespace

ScreenStack* ScreenStack::find(const Engine& engine) {
    // The remembered stack may belong to another engine, so its engine is compared before it is
    // used.
    if (ScreenStack* s = gLast.get(); s && &s->engine() == &engine) return s;
    ScreenStack* found = engine.findObjectOfType<ScreenStack>(true);
    if (found) gLast.take(found);
    return found;
}

ScreenStack& ScreenStack::of(Engine& engine) {
    if (ScreenStack* s = find(engine)) return *s;
    GameObject& holder = engine.createObject("ScreenStack");
    // The holder has to outlive scene changes, since the stack serves the whole engine.
    engine.dontDestroyOnLoad(holder);
    auto& stack = holder.addComponent<ScreenStack>();
    stack.setRunsWhilePaused(true);
    gLast.take(&stack);
    return stack;
}

void ScreenStack::awake() {
    setRunsWhilePaused(true);
}

void ScreenStack::update() {
    refresh();
}

bool ScreenStack::holds(const UiScreen& screen) const {
    return std::any_of(open_.begin(), open_.end(),
                       [&](const Ref<UiScreen>& s) { return s.get() == &screen; });
}

bool ScreenStack::hasTurnTaker() const {
    return std::any_of(open_.begin(), open_.end(), [](const Ref<UiScreen>& s) { return s && s->waitsTurn; });
}

void ScreenStack::prune() {
    std::erase_if(open_, [](const Ref<UiScreen>& s) { return !s; });
    std::erase_if(waiting_, [](const Ref<UiScreen>& s) { return !s; });
}

void ScreenStack::open(GameObject& root) {
    auto* screen = root.getComponent<UiScreen>();
    open(screen ? *screen : root.addComponent<UiScreen>());
}

void ScreenStack::open(UiScreen& screen) {
    prune();
    // Opening an open screen again keeps its place in the order.
    if (holds(screen)) return settle();
    if (screen.waitsTurn && hasTurnTaker()) {
        const bool queued = std::any_of(waiting_.begin(), waiting_.end(),
                                        [&](const Ref<UiScreen>& s) { return s.get() == &screen; });
        // A screen already in the queue is not added twice, so it keeps its turn.
        if (!queued) waiting_.emplace_back(&screen);
        return;
    }
    insert(screen);
    settle();
}

void ScreenStack::insert(UiScreen& screen) {
    // Above every screen of its layer and below those of higher layers.
    auto at = std::find_if(open_.begin(), open_.end(),
                           [&](const Ref<UiScreen>& s) { return s && s->layer > screen.layer; });
    open_.insert(at, Ref<UiScreen>(&screen));
}

void ScreenStack::remove(UiScreen& screen) {
    std::erase_if(open_, [&](const Ref<UiScreen>& s) { return s.get() == &screen; });
    std::erase_if(waiting_, [&](const Ref<UiScreen>& s) { return s.get() == &screen; });
}

void ScreenStack::close(UiScreen& screen) {
    const bool wasOpen = holds(screen);
    remove(screen);
    // A screen that was only waiting leaves the queue without its object being switched off.
    if (!wasOpen) return;
    // Switching the object off can run code that calls back into the stack; `busy_` postpones
    // settling until the list is complete.
    ++busy_;
    screen.gameObject().setActive(false);
    --busy_;
    openWaiting();
    settle();
}

void ScreenStack::close(GameObject& object) {
    // The innermost open screen around the object is closed, which may be a parent's; an object
    // with no screen is just switched off.
    if (UiScreen* screen = holding(object)) return close(*screen);
    if (UiScreen* own = UiScreen::of(object)) return close(*own);
    object.setActive(false);
}

void ScreenStack::switchTo(UiScreen& screen) {
    closePages(&screen);
    open(screen);
}

void ScreenStack::closePages() {
    closePages(nullptr);
    settle();
}

void ScreenStack::closePages(const UiScreen* keep) {
    prune();
    // Collected first, because `close` erases from `open_` and would invalidate the loop over it.
    std::vector<UiScreen*> pages;
    for (const Ref<UiScreen>& s : open_) {
        if (s && s.get() != keep && s->layer == UiScreen::Layer::Page) pages.push_back(s.get());
    }
    // Each close then only marks the stack dirty, so no screen below is shown for a moment between
    // two closes.
    ++busy_;
    for (UiScreen* page : pages) close(*page);
    --busy_;
}

void ScreenStack::switchTo(GameObject& root) {
    auto* screen = root.getComponent<UiScreen>();
    switchTo(screen ? *screen : root.addComponent<UiScreen>());
}

void ScreenStack::openWaiting() {
    prune();
    // First come, first served: the loop ends as soon as a screen that takes turns is open.
    while (!waiting_.empty() && !hasTurnTaker()) {
        Ref<UiScreen> next = waiting_.front();
        waiting_.erase(waiting_.begin());
        if (next) insert(*next);
    }
}

void ScreenStack::lost(UiScreen& screen) {
    if (busy_ > 0 || !holds(screen)) return;
    // Switched off by its own parent or destroyed: it is closed all the same.
    remove(screen);
    openWaiting();
    // Settling is left to the next refresh instead of switching more objects in the middle of this
    // change.
    dirty_ = true;
}

UiScreen* ScreenStack::top() const {
    // Emptied references are skipped, so the answer holds between two prunes.
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (UiScreen* s = it->get()) return s;
    }
    return nullptr;
}

std::vector<UiScreen*> ScreenStack::screens() const {
    std::vector<UiScreen*> out;
    for (const Ref<UiScreen>& s : open_) {
        if (s) out.push_back(s.get());
    }
    return out;
}

std::vector<UiScreen*> ScreenStack::waiting() const {
    std::vector<UiScreen*> out;
    for (const Ref<UiScreen>& s : waiting_) {
        if (s) out.push_back(s.get());
    }
    return out;
}

UiScreen* ScreenStack::holding(const GameObject& object) const {
    // The innermost open screen wins: a panel opened inside a page is a screen of its own.
    for (const GameObject* o = &object; o; o = o->parent()) {
        auto* s = o->getComponent<UiScreen>();
        if (s && holds(*s)) return s;
    }
    return nullptr;
}

bool ScreenStack::reaches(const GameObject& object) const {
    const UiScreen* t = top();
    // With no screen open everything is reached; otherwise an object on no open screen is not.
    return !t || holding(object) == t;
}

bool ScreenStack::takesPresses(const GameObject& object) const {
    const UiScreen* t = top();
    return !t || (reaches(object) && t->acceptsInput());
}

double ScreenStack::topSeconds() const {
    return engine().timeState().unscaledTime - topSince_;
}

void ScreenStack::settle() {
    if (busy_ > 0) {
        dirty_ = true;
        return;
    }
    ++busy_;
    // Which screen an object lies on decides what a pointer reaches.
    engine().uiChanged();
    int passes = 0;
    do {
        dirty_ = false;
        prune();
        // From the top down: a screen shows unless one above it covers what is below.
        bool covered = false;
        for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
            UiScreen* s = it->get();
            if (!s) continue;
            // With A at the bottom, B covering what is below and C on top not covering, C and B
            // are shown and A is hidden. Objects already in the right state are left alone.
            if (s->gameObject().activeSelf() == covered) s->gameObject().setActive(!covered);
            covered = covered || s->coversBelow;
        }
        UiScreen* now = top();
        // In a do-while, `continue` goes to the condition, so a pass asked for by a handler still
        // runs.
        if (now == lastTop_.get()) continue;
        EventSystem* events = EventSystem::current();
        GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        // The old top remembers its selection only while still open and only if the selected
        // object is its own; this must come before `lastTop_` changes.
        if (UiScreen* before = lastTop_.get();
            before && holds(*before) && selected && before->contains(*selected))
            before->remembered_ = selected;
        lastTop_ = now;
        ++topSerial_;
        topSince_ = engine().timeState().unscaledTime;
        // Whatever is held now was pressed for the screen before.
        engine().input().takeHeldFromNextFrame();
        if (now && events) {
            GameObject* focus = now->remembered_.get();
            // A remembered control that is gone, inactive or not interactable gives way to the
            // screen's default.
            if (!usable(focus)) focus = now->defaultControl();
            events->setSelectedGameObject(focus);
        }
    } while (dirty_ && ++passes < kMaxPasses);
    --busy_;
}

void ScreenStack::select(GameObject* object) {
    UiScreen* on = object ? holding(*object) : nullptr;
    if (on && on != top()) {
        // A selection on a lower screen is only stored, and applied when that screen comes on top.
        on->remembered_ = object;
        return;
    }
    if (EventSystem* events = EventSystem::current()) events->setSelectedGameObject(object);
}

void ScreenStack::refresh() {
    if (top() != lastTop_.get() || dirty_) settle();
}

void ScreenStack::afterWidgets(Input& input) {
    refresh();
    UiScreen* t = top();
    if (t && input.keyDown(Key::Escape) && !input.keyTaken(Key::Escape)) {
        // Escape is taken even if the screen has no Back or does not accept input yet, so gameplay
        // does not see it.
        input.takeKey(Key::Escape);
        if (t->onBack && t->acceptsInput()) {
            // Called through a copy, since the handler may close the screen or replace its own
            // `onBack` while running.
            std::function<void()> back = t->onBack;
            back();
        }
    }
    // Set on every call and from the top found before Back ran, so a change made by Back counts
    // from the next call.
    input.setGameplayBlocked(t && !t->gameplay);
}

} // namespace engine
