#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <functional>

namespace engine {

class Button;
class GameObject;

/// One entry of the screen stack (see `ScreenStack`): a page, panel or dialog, on the root object that the
/// stack shows and hides. Only the screen on top takes input; what it is and how it behaves there is said
/// here, by the builder that makes it.
class UiScreen : public Component {
public:
    /// Screens of a higher layer stay above those of a lower one, whatever order they open in: a menu
    /// built while the consent dialog is up goes under it.
    enum class Layer { Page, Dialog, System };

    Layer layer = Layer::Page;
    /// Hides the screens under it while it is on top of them (a full-screen page over the menu).
    bool coversBelow = false;
    /// What its widgets leave of the input goes on to gameplay (the in-run overlay); under every other top
    /// screen gameplay sees nothing.
    bool gameplay = false;
    /// Opens only while no other screen that waits its turn is open; until then it waits, in order (a
    /// promotion does not open over an ad).
    bool waitsTurn = false;
    /// Seconds it must have been on top before a tap or a button on it acts, so a screen that is there to be
    /// read is read (and a press meant for the one before cannot close it).
    float readSeconds = 0.0f;
    /// Selected when it comes on top for the first time; when it cannot be pressed (or is not set), the
    /// first control on the screen that can be.
    Ref<GameObject> firstSelected;
    /// A question that must be answered on purpose: nothing is selected until the arrows or the pointer
    /// choose.
    bool startsUnchosen = false;
    /// Escape and a controller's B while it is on top. Empty: they do nothing there.
    std::function<void()> onBack;

    /// Escape and B press `button` (when it can be pressed), as a click would.
    void backWith(Button& button);

    /// Puts it on the stack (see `ScreenStack::open`).
    void open();
    /// Takes it off the stack, or out of the queue of those waiting.
    void close();
    /// On the stack (shown or covered), not waiting.
    bool isOpen() const;
    bool isTop() const;
    /// On top and on top long enough to act (`readSeconds`).
    bool acceptsInput() const;
    /// Whether `object` is the screen's object or lies under it.
    bool contains(const GameObject& object) const;
    /// The control selected when nothing on it is (see `firstSelected`), or null.
    GameObject* defaultControl() const;

    /// The nearest screen at or above `object`, or null.
    static UiScreen* of(const GameObject& object);

protected:
    void onDisable() override;

private:
    friend class ScreenStack;
    /// The selection it had when another screen covered it, given back when it is on top again.
    Ref<GameObject> remembered_;
};

} // namespace engine
