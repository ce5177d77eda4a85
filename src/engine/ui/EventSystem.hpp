#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>

namespace engine {

class Canvas;
class GameObject;
class Input;
class ScreenStack;
class ScrollRect;
class Selectable;

/// Turns pointer and keyboard input into widget actions. It runs as the input's UI step, right after each
/// snapshot and before the fixed steps, so click handlers run before gameplay reads the input:
/// - the pointer is the mouse, or on a touch device the first finger; positions are screen pixels;
/// - moving onto an object sends pointer-enter (and pointer-exit on leaving) to its handlers;
/// - a press on an interactable selectable selects it and shows it pressed; a release on the same one clicks
///   it; a press on nothing clears the selection; a drag over a scroll view scrolls it;
/// - arrow keys move the selection (into scroll views too, which scroll the selected widget into view),
///   Enter and Space press the selected widget;
/// - only the widgets of the screen on top of the screen stack are hit, selected and navigated to, and a
///   screen that is there to be read (`UiScreen::readSeconds`) takes no press before its time; when another
///   screen comes on top, what was pressed or dragged is dropped, and a pointer resting on one of its
///   buttons shows it hovered without taking the selection (only a moving pointer does).
/// What it uses is taken from gameplay (see `Input`): a press that lands on an interactable widget or a
/// scroll view, the mouse button and finger of it until they are let go; the keys that moved the selection or
/// pressed a widget; wheel steps that scrolled. The screen stack then takes Escape as the top screen's Back
/// and blocks gameplay under every top screen that is not the in-run overlay. Graphics alone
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
    /// The answer is kept while the point, the screen's size and the user interface stay the same
    /// (`Engine::uiGeneration`).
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
    /// Drops what belonged to the screen that was on top before.
    void followStack(ScreenStack& stack);
    void pointerStep(Input& input);
    void keyboardStep(Input& input);
    /// `notify`: pointer-enter and -exit handlers hear of it.
    void moveHover(GameObject* now, bool notify);
    bool screenAccepts(const GameObject& object) const;
    static void scrollIntoView(Selectable& target);
    void press(GameObject* hit, Vec2 point);
    void dragTo(Vec2 point);
    void release(GameObject* hit);
    /// The ray itself, through every graphic of every canvas.
    GameObject* castRay(Vec2 screen) const;

    /// What the last ray was cast for, and what it hit.
    struct LastRay {
        bool valid = false;
        Vec2 screen{};
        int width = 0;
        int height = 0;
        std::uint64_t generation = 0;
        Ref<GameObject> hit;
    };

    Ref<GameObject> selected_;
    Ref<GameObject> hovered_;
    Ref<Selectable> pressed_;
    Ref<ScrollRect> dragScroll_;
    bool pointerWasDown_ = false;
    bool dragging_ = false;
    Vec2 pressPoint_{};
    Vec2 lastTouch_{};
    std::uint64_t seenTop_ = 0;
    bool pressByTouch_ = false;
    int pressFinger_ = 0;
    bool selecting_ = false;
    mutable LastRay lastRay_;
};

} // namespace engine
