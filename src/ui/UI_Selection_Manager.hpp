// Selects a menu button when the pointer moves onto it.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

/// On a menu button: a pointer moving onto it selects it and makes it the button that comes back after a
/// lost selection, so mouse and keyboard always agree on the button in focus.
class UI_Selection_Manager : public engine::Component, public engine::PointerEnterHandler {
public:
    void onPointerEnter() override;
};

} // namespace game
