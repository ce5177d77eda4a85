#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class Canvas;
class GameObject;
class ScrollRect;
class Selectable;

/// Turns pointer and keyboard input into widget actions, once per frame in `update`:
/// - the pointer is the mouse, or on a touch device the first finger; positions are screen pixels;
/// - moving onto an object sends pointer-enter (and pointer-exit on leaving) to its handlers;
/// - a press on an interactable selectable selects it and shows it pressed; a release on the same one clicks
///   it; a press on nothing clears the selection; a drag over a scroll view scrolls it;
/// - arrow keys move the selection, Enter and Space press the selected widget.
/// The most recently enabled event system is the current one.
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
    void pointerStep();
    void keyboardStep();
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
    bool selecting_ = false;
};

} // namespace engine
