/*
 * Time counts only while the text is non-empty; the timer is zeroed before the parent hides, ready
 * for the next message.
 */
#include "ui/textAppear.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void textAppear::start() {
    text = getComponent<engine::Text>();
}

void textAppear::update() {
    engine::Text* own = text.get();
    if (!own || own->text().empty()) return;
    timer += engine::Time::deltaTime();
    if (timer < howLong) return;
    timer = 0.0f;
    if (engine::GameObject* panel = gameObject().parent()) panel->setActive(false);
}

} // namespace game
