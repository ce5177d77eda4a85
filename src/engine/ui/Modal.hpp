#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class Engine;
class GameObject;

/// A modal window: while its object is active, the event system sends pointer and keyboard input only to
/// the widgets inside it, and gameplay sees no input at all (every button, key and finger is taken until it
/// is let go). Its object should cover the canvas with a raycast-target backdrop so nothing behind it is
/// hit; `ui::modal` builds one that way. With several open, the one opened last is on top.
class Modal : public Component {
public:
    /// The centred panel that holds the modal's content.
    Ref<GameObject> panel;
    /// Selected when the modal opens, so the keyboard reaches its buttons at once.
    Ref<GameObject> firstSelected;

    void open();
    void close();
    bool isOpen() const { return isActiveAndEnabled(); }
    /// Whether `object` is the modal's object or lies under it.
    bool contains(const GameObject& object) const;

    /// The open modal of `engine` that opened last, or null.
    static Modal* top(const Engine& engine);

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
