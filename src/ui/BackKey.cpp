#include "ui/BackKey.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Modal.hpp"

namespace game {

void BackKey::update() {
    engine::Input& input = engine().input();
    // Read raw: an open modal takes every key from gameplay, and a Back inside it still answers.
    if (!input.keyDown(engine::Key::Escape)) return;
    auto* button = getComponent<engine::Button>();
    if (!button || !button->isInteractable()) return;
    // An open modal took the key itself; otherwise a taken key went to another Back already.
    const engine::Modal* modal = engine::Modal::top(engine());
    if (modal ? !modal->contains(gameObject()) : input.keyTaken(engine::Key::Escape)) return;
    input.takeKey(engine::Key::Escape);
    button->press();
}

} // namespace game
