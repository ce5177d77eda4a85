/*
 * Decides whether this frame's input counts as a tap to continue. The screen stack can refuse
 * first; where there is no stack, the input alone decides.
 */
#include "ui/ContinueTap.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/ui/ScreenStack.hpp"

namespace game {

bool continueTap(const engine::Component& control, Edge mouse, Edge space) {
    const engine::ScreenStack* stack = engine::ScreenStack::find(control.engine());
    if (stack && !stack->takesPresses(control.gameObject())) return false;
    const engine::Input& input = control.engine().input();
    const bool button = mouse == Edge::Down ? input.freeMouseDown(0) : input.freeMouseUp(0);
    const bool key =
        space == Edge::Down ? input.freeKeyDown(engine::Key::Space) : input.freeKeyUp(engine::Key::Space);
    // Touch ignores both requested edges: one free finger is enough.
    return button || key || (input.current().touchSupported && !input.freeTouches().empty());
}

} // namespace game
