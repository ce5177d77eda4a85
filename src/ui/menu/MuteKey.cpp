/*
 * Polls the M key in each update, paused or not, and takes it before toggling the sound; a key
 * already taken is left alone.
 */
#include "ui/menu/MuteKey.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "ui/menu/Mute.hpp"

namespace game {

void MuteKey::awake() {
    setRunsWhilePaused(true);
}

void MuteKey::update() {
    engine::Input& input = engine().input();
    if (!input.keyDown(engine::Key::M) || input.keyTaken(engine::Key::M)) return;
    input.takeKey(engine::Key::M);
    Mute::toggle(engine());
}

} // namespace game
