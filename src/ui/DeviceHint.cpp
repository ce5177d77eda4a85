#include "ui/DeviceHint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"

namespace game {

void DeviceHint::awake() {
    // The pause panel's hint must follow a controller picked up while the game stands still.
    setRunsWhilePaused(true);
}

void DeviceHint::onEnable() {
    show();
}

void DeviceHint::update() {
    show();
}

void DeviceHint::show() {
    const bool controller = engine::Input::lastDevice() == engine::InputDevice::Controller;
    if (engine::GameObject* k = keys.get(); k && k->activeSelf() == controller) k->setActive(!controller);
    if (engine::GameObject* p = pad.get(); p && p->activeSelf() != controller) p->setActive(controller);
}

} // namespace game
