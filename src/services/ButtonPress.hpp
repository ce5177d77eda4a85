#pragma once

#include <string_view>

namespace engine {
class Component;
}

namespace game {

/// What every menu button does first: the click sound, then the "Button:" analytics event of that name.
/// Without a reporter the event is dropped.
void clickAndReport(std::string_view buttonName);

/// Closes the screen that the button's panel belongs to, through the screen stack; nothing for a root
/// object.
void closeOwnScreen(const engine::Component& button);

} // namespace game
