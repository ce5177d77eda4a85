#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <vector>

namespace engine {

class Engine;
class UiScreen;

/// A widget the event system can select, highlight and press: buttons, sliders. Its look follows its state
/// through the target graphic (the Image on the same object unless set): a colour tint, or with `SpriteSwap`
/// a sprite per state. Arrow keys move the selection to the nearest interactable selectable in that
/// direction, scrolled out of sight or not, preferring those on the same row or column.
class Selectable : public Component {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Color normal = Color::white();
        Color highlighted = Color::rgb(245, 245, 245);
        Color pressed = Color::rgb(200, 200, 200);
        Color selected = Color::rgb(245, 245, 245);
        Color disabled = Color::rgb(200, 200, 200, 128);
    };
    struct SpriteState {
        Sprite highlighted;
        Sprite pressed;
        Sprite selected;
        Sprite disabled;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    /// Interactable, active and enabled, and not in a switched-off `CanvasGroup`: can be selected, navigated
    /// to and pressed.
    bool isInteractable() const;
    State currentState() const;
    RectTransform* rectTransform() const;

    /// Every live selectable, active or not, in creation order.
    static const std::vector<Selectable*>& all();

    /// The nearest interactable selectable whose centre lies in `direction` (a unit axis), or null; with
    /// `within`, only one on that screen.
    Selectable* findSelectable(Vec2 direction, const UiScreen* within = nullptr) const;
    /// The same from any rectangle of the canvas (a screen with nothing selected yet), leaving out `except`.
    static Selectable* nearest(const Engine& engine, const RectTransform::Rect& from, Vec2 direction,
                               const UiScreen* within, const Selectable* except = nullptr);

    // Called by the event system.
    virtual void onPointerDown(Vec2 /*canvasPoint*/) {}
    virtual void onPointerDrag(Vec2 /*canvasPoint*/) {}
    virtual void onPointerUp() {}
    /// A click (press and release on it) or Enter/Space while selected.
    virtual void onSubmit() {}
    /// Whether a drag that starts on it stays with it (a slider) rather than going to a scroll view around
    /// it.
    virtual bool handlesDrag() const { return false; }
    /// Arrow key while selected; true when the widget used it (a slider moving), so no navigation happens.
    virtual bool onMove(Vec2 /*direction*/) { return false; }

    void setPointerInside(bool inside) { pointerInside_ = inside; }
    void setPressedLook(bool pressed) { pressed_ = pressed; }
    /// Brings the target graphic's tint or override sprite up to the current state; the drawer calls it every
    /// frame.
    void refreshLook();

    Selectable();
    ~Selectable() override;
    Selectable(const Selectable&) = delete;
    Selectable& operator=(const Selectable&) = delete;

private:
    Graphic* graphic() const;

    bool pointerInside_ = false;
    bool pressed_ = false;
};

} // namespace engine
