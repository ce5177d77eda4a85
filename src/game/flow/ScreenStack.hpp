#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// The screens and panels shown over each other (menu, shop, dialogs), each a `GameObject` switched on and
/// off with `setActive`. Only the top screen takes input; the ones under it keep their looks but their
/// widgets are switched off through a `CanvasGroup` on the screen (added when first pushed).
///
/// `push`, `pop` and `replace` may be called at any time (a click handler, an update, a screen's own
/// `onEnable`); they are queued and carried out in the order they were asked, in the stack's `lateUpdate`.
/// So requests made while input is handled, in fixed steps, updates, step sequences and frame tasks show in
/// the same frame's picture, and screens never change under a component in the middle of its update.
/// Requests made while the queue is carried out (by the screens' `onEnable`/`onDisable`) join the end of the
/// same pass. In each request, screens that go are hidden first, then the ones that stay are shown, bottom to
/// top.
class ScreenStack : public engine::Component {
public:
    /// What becomes of the screen under a pushed one.
    enum class Below { Shown, Hidden };

    /// Shows `screen` on top. A screen already on the stack stays where it is.
    void push(engine::GameObject& screen, Below below = Below::Shown);
    /// Hides the top screen; the one under it takes input again. Nothing happens on an empty stack.
    void pop();
    /// Hides the top screen and shows `screen` in its place (a push on an empty stack). A screen already on
    /// the stack stays where it is.
    void replace(engine::GameObject& screen);

    /// The top screen as of the last carried-out request, or null.
    engine::GameObject* top() const;
    /// Screens on the stack, bottom first, as of the last carried-out request.
    std::vector<engine::GameObject*> screens() const;
    /// Requests not carried out yet.
    std::size_t pending() const { return requests_.size(); }

    /// Requests one pass carries out at most, so screens that keep asking for each other can't hang the
    /// frame; the rest wait for the next frame.
    static constexpr std::size_t kMaxRequestsPerPass = 64;

protected:
    void lateUpdate() override;

private:
    enum class Kind { Push, Pop, Replace };
    struct Entry {
        engine::Ref<engine::GameObject> screen;
        Below below = Below::Shown;
    };
    struct Request {
        Kind kind = Kind::Push;
        engine::Ref<engine::GameObject> screen;
        Below below = Below::Shown;
    };

    void carryOut(const Request& request);
    bool holds(const engine::GameObject& screen) const;
    /// Brings every screen's visibility and input up to its place on the stack.
    void settle();
    static void leave(engine::GameObject& screen);

    std::vector<Entry> stack_;
    std::vector<Request> requests_;
};

} // namespace game
