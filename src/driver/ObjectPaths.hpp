#pragma once

#include "engine/core/Math.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Engine;
class GameObject;
} // namespace engine

namespace driver {

/// The object's names from its root down, joined by '/': "Canvas/Menu/Single".
std::string pathOf(const engine::GameObject& object);

/// Whether the object's name or path ends in `name`, in whole names: "Single" and "Menu/Single" match
/// "Canvas/Menu/Single", "gle" does not.
bool matchesName(const engine::GameObject& object, std::string_view name);

/// Visits every active object, depth first from the roots in creation order, parents before children.
void forEachActive(const engine::Engine& engine, const std::function<void(engine::GameObject&)>& visit);

/// What `wait NAME` waits for: the first active object matching `name` that, if it carries a button, can be
/// pressed; null while there is none.
engine::GameObject* findReady(const engine::Engine& engine, std::string_view name);

/// What `tap NAME` presses: the first active, interactable button on an object matching `name`, or null.
engine::Button* findTappable(const engine::Engine& engine, std::string_view name);

/// Where a finger or the mouse presses `button`: the centre of its rectangle in screen pixels; nothing for a
/// button without one.
std::optional<engine::Vec2> tapPoint(const engine::Button& button);

} // namespace driver
