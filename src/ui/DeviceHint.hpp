#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// Shows the hint for the device the player used last: `keys` (the mouse, keyboard and touch hint) or `pad`
/// (the one with the controller's buttons). Either may be missing where only one kind has a hint. It follows
/// the device every frame, over a paused game too.
class DeviceHint : public engine::Component {
public:
    engine::Ref<engine::GameObject> keys;
    engine::Ref<engine::GameObject> pad;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void show();
};

} // namespace game
