#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// Keeps some menu button selected: whenever the selection is lost (a tap on empty space, the selected
/// object gone), the remembered one is selected again in the next update.
class DisableDeselectUI : public engine::Component {
public:
    /// What is selected whenever nothing is; process-wide, so panels switched by other components store
    /// their default button here too.
    inline static engine::Ref<engine::GameObject> lastSelected;

    /// Makes `object` the selected and the remembered one (a panel's default button, a hovered button).
    static void selectAndRemember(engine::GameObject* object);

protected:
    /// Remembers the event system's first selected object.
    void start() override;
    void update() override;
};

} // namespace game
