/*
 * Keeps a stack of screens and changes it only from a queue of requests. The public calls just
 * append to the queue; `lateUpdate` takes the requests in order, and `carryOut` edits the stack
 * and lets `settle` work out visibility and input for all entries. Entries hold references that
 * can turn null when a screen is destroyed, so each request first clears those out.
 */
#include "game/flow/ScreenStack.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

namespace game {

namespace {

engine::CanvasGroup& groupOf(engine::GameObject& screen) {
    auto* group = screen.getComponent<engine::CanvasGroup>();
    return group ? *group : screen.addComponent<engine::CanvasGroup>();
}

} // namespace

void ScreenStack::push(engine::GameObject& screen, Below below) {
    requests_.push_back({Kind::Push, &screen, below});
}

void ScreenStack::pop() {
    requests_.push_back({Kind::Pop, {}, Below::Shown});
}

void ScreenStack::replace(engine::GameObject& screen) {
    requests_.push_back({Kind::Replace, &screen, Below::Shown});
}

// Skips destroyed screens that no request has cleared out yet, so the result may lie below the
// last entry.
engine::GameObject* ScreenStack::top() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (engine::GameObject* s = it->screen.get()) return s;
    }
    return nullptr;
}

std::vector<engine::GameObject*> ScreenStack::screens() const {
    std::vector<engine::GameObject*> out;
    for (const Entry& e : stack_) {
        if (engine::GameObject* s = e.screen.get()) out.push_back(s);
    }
    return out;
}

bool ScreenStack::holds(const engine::GameObject& screen) const {
    return std::any_of(stack_.begin(), stack_.end(), [&](const Entry& e) { return e.screen == &screen; });
}

void ScreenStack::lateUpdate() {
    // Index and size are read anew each round: carrying out one request may queue more.
    std::size_t done = 0;
    while (done < requests_.size() && done < kMaxRequestsPerPass) {
        // Copied out, because carrying it out may append to the queue and move its storage.
        Request r = requests_[done++];
        carryOut(r);
    }
    // Removes only what was carried out: with 70 queued and none added, 64 go and 6 stay for the
    // next pass.
    requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(done));
}

void ScreenStack::carryOut(const Request& request) {
    // Screens destroyed meanwhile simply drop out.
    std::erase_if(stack_, [](const Entry& e) { return !e.screen; });
    engine::GameObject* screen = request.screen.get();
    switch (request.kind) {
    case Kind::Push:
        if (!screen || holds(*screen)) return;
        stack_.push_back({screen, request.below});
        break;
    case Kind::Pop: {
        if (stack_.empty()) return;
        engine::GameObject* gone = stack_.back().screen.get();
        // The entry goes before the screen is hidden, so a handler run by the hiding already sees
        // the new stack.
        stack_.pop_back();
        leave(*gone);
        break;
    }
    case Kind::Replace: {
        if (!screen || holds(*screen)) return;
        if (stack_.empty()) {
            stack_.push_back({screen, Below::Shown});
            break;
        }
        engine::GameObject* gone = stack_.back().screen.get();
        // Only the screen is exchanged. The entry keeps its `below`, so what lay hidden under the
        // old screen stays hidden under the new one.
        stack_.back().screen = screen;
        leave(*gone);
        break;
    }
    }
    settle();
}

void ScreenStack::leave(engine::GameObject& screen) {
    // Input is restored on the way out, so the screen is not left unresponsive if shown outside
    // the stack.
    groupOf(screen).interactable = true;
    screen.setActive(false);
}

void ScreenStack::settle() {
    // A screen shows while every screen above it keeps what is under it shown.
    std::vector<bool> shown(stack_.size(), true);
    // Works downwards from the top, which is always shown. With a menu, a shop pushed as Hidden
    // and a dialog pushed as Shown, the dialog and shop show and the menu does not.
    for (std::size_t i = stack_.size(); i-- > 1;) {
        shown[i - 1] = shown[i] && stack_[i].below == Below::Shown;
    }
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        if (engine::GameObject* s = stack_[i].screen.get(); s && !shown[i]) s->setActive(false);
    }
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        engine::GameObject* s = stack_[i].screen.get();
        // Checked again because the handlers run by the changes above may have destroyed a screen.
        if (!s) continue;
        groupOf(*s).interactable = i + 1 == stack_.size();
        if (shown[i]) s->setActive(true);
    }
}

} // namespace game
