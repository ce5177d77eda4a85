#pragma once

#include "engine/core/Component.hpp"

namespace engine {

class GameObject;

/// Switches a whole subtree's widgets on or off for input at once (a screen under a dialog), without touching
/// each widget's own `interactable`: a selectable is interactable only while every group above it (and on
/// its own object) is.
class CanvasGroup : public Component {
public:
    bool interactable = true;

    /// Whether the groups on `object` and its parents let its widgets take input.
    static bool allowsInput(const GameObject& object);
};

} // namespace engine
