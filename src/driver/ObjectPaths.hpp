#pragma once

#include "engine/core/Math.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class UiScreen;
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
/// pressed, and that a player could reach: when it lies on a screen, that screen is on top and takes
/// presses; null while there is none.
engine::GameObject* findReady(const engine::Engine& engine, std::string_view name);

/// What `tap NAME` presses: the first active, interactable button on an object matching `name`, or null.
/// It may lie under another screen or be scrolled out of view (see `coveringScreen`, `bringIntoView`).
engine::Button* findTappable(const engine::Engine& engine, std::string_view name);

/// The screen on top when it is not the one `object` lies on (a dialog over it), else null.
const engine::UiScreen* coveringScreen(const engine::Engine& engine, const engine::GameObject& object);

/// Scrolls every scroll view around `button` so that it shows, as a drag would; true when a press at its
/// centre then lands on it.
bool bringIntoView(const engine::Engine& engine, const engine::Button& button);

/// The name a script may still use for an object that has another name now ("ServicesBack" for "Back").
std::string_view currentName(std::string_view name);

/// Where a finger or the mouse presses `button`: the centre of its rectangle in screen pixels; nothing for a
/// button without one.
std::optional<engine::Vec2> tapPoint(const engine::Button& button);

} // namespace driver
