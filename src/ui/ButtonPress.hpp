#pragma once

#include <string_view>

namespace engine {
class Component;
}

namespace game {

/// What every menu button does first: the click sound, then the "Button:" analytics event of that name.
/// Without a reporter the event is dropped.
void clickAndReport(std::string_view buttonName);

/// Deactivates the object holding the button's object (the panel it sits on); nothing for a root object.
void hideParent(const engine::Component& button);

} // namespace game
