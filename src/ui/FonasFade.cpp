/*
 * Eases the colour of the image on the same object toward one of two targets, picked anew each
 * update from the process-wide `fadeout` flag.
 */
#include "ui/FonasFade.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace game {

void FonasFade::start() {
    image = getComponent<engine::Image>();
}

void FonasFade::update() {
    engine::Image* own = image.get();
    if (!own) return;
    // Both targets share one tint, so once it is reached only the alpha moves.
    const engine::Color target = engine::Color::rgb(8, 25, 36, fadeout ? 0 : 230);
    // Capped at 1 so a long frame lands on the target instead of passing it.
    const float t = std::clamp(fadeSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    own->setColor(engine::lerp(own->color(), target, t));
}

} // namespace game
