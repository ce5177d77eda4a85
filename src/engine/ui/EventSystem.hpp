#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class Canvas;
class GameObject;
class Input;
class ScrollRect;
class Selectable;

/// Turns pointer and keyboard input into widget actions. It runs as the input's UI step, right after each
/// snapshot and before the fixed steps, so click handlers run before gameplay reads the input:
/// - the pointer is the mouse, or on a touch device the first finger; positions are screen pixels;
/// - moving onto an object sends pointer-enter (and pointer-exit on leaving) to its handlers;
/// - a press on an interactable selectable selects it and shows it pressed; a release on the same one clicks
///   it; a press on nothing clears the selection; a drag over a scroll view scrolls it;
/// - arrow keys move the selection, Enter and Space press the selected widget;
/// - while a modal is open only the widgets inside it are hit, selected and navigated to.
/// What it uses is taken from gameplay (see `Input`): a press that lands on an interactable widget or a
/// scroll view, the mouse button and finger of it until they are let go; the keys that moved the selection or
/// pressed a widget; wheel steps that scrolled; and while a modal is open, everything. Graphics alone
/// (labels, pictures, panels) take nothing, so gameplay keeps the presses that land on them. The most
/// recently enabled event system is the current one.
class EventSystem : public Component {
public:
    /// Selected when the event system starts.
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    /// Pointer movement in canvas units after which a press becomes a drag (and no longer a click).
    float dragThreshold = 10.0f;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    /// Selects an object (null clears the selection).
    void setSelectedGameObject(GameObject* object);
    bool alreadySelecting() const { return selecting_; }

    /// The top-most hit user-interface object under a screen point, over every canvas; null when none.
    GameObject* raycast(Vec2 screen) const;
    bool isPointerOverGameObject() const { return hovered_.get() != nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    /// The UI step: pointer, keys, and what the modal on top takes.
    void routeInput();
    void pointerStep(Input& input);
    void keyboardStep(Input& input);
    void moveHover(GameObject* now);
    void press(GameObject* hit, Vec2 point);
    void dragTo(Vec2 point);
    void release(GameObject* hit);

    Ref<GameObject> selected_;
    Ref<GameObject> hovered_;
    Ref<Selectable> pressed_;
    Ref<ScrollRect> dragScroll_;
    bool pointerWasDown_ = false;
    bool dragging_ = false;
    Vec2 pressPoint_{};
    Vec2 lastTouch_{};
    bool pressByTouch_ = false;
    int pressFinger_ = 0;
    bool selecting_ = false;
};

} // namespace engine
