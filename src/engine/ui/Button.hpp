#pragma once

#include "engine/ui/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

/// Calls its `onClick` handlers when clicked by mouse or touch (press and release on it) or when Enter or
/// Space is pressed while it is selected, as long as it is interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    /// Presses it from code, as a click would (nothing happens when not interactable).
    void press();
    void onSubmit() override { press(); }
};

} // namespace engine
