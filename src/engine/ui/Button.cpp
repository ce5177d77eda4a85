/*
 * Runs the click handlers, but only while the button is interactable.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::press() {
    if (isInteractable()) onClick.invoke();
}

} // namespace engine
