/*
 * Merges mouse, space and touch into one answer. A finger counts on every frame it stays down,
 * whichever edge was asked for.
 */
#include "ui/ContinueTap.hpp"

#include "engine/core/Input.hpp"

namespace game {

bool continueTap(Edge mouse, Edge space) {
    using engine::Input;
    const bool button = mouse == Edge::Down ? Input::getMouseButtonDown(0) : Input::getMouseButtonUp(0);
    const bool key =
        space == Edge::Down ? Input::getKeyDown(engine::Key::Space) : Input::getKeyUp(engine::Key::Space);
    return button || key || (Input::touchSupported() && Input::touchCount() > 0);
}

} // namespace game
