#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "ui/UI_Selection_Manager.hpp"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace scenes {

/// A screen as its builder leaves it: the screen and the button in focus when it opens.
struct BuiltScreen {
    engine::GameObject& root;
    engine::GameObject& defaultButton;
};

/// Binds a menu button to one operation of a component: a press calls `(component.*operation)()` while the
/// component lives. The button also gets the pointer's selection (`UI_Selection_Manager`), as every menu
/// button does.
template <class C> void bind(engine::Button& button, C& component, void (C::*operation)()) {
    button.onClick.add([c = engine::Ref<C>(&component), operation] {
        if (C* target = c.get()) (target->*operation)();
    });
    button.gameObject().addComponent<game::UI_Selection_Manager>();
}

} // namespace scenes
