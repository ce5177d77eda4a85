/*
 * Eases the picture on the same object toward transparent white from the first update on; no flag
 * is checked here, so running the component is what fades it.
 */
#include "ui/ImageFadeOut.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/RawImage.hpp"

#include <algorithm>

namespace game {

void ImageFadeOut::start() {
    image = getComponent<engine::RawImage>();
}

void ImageFadeOut::update() {
    engine::RawImage* own = image.get();
    if (!own) return;
    // At speed 15 a 1/60 s frame covers a quarter of the remaining way; frames longer than 1/15 s
    // are capped at the whole of it.
    const float t = std::clamp(fadeSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    own->setColor(engine::lerp(own->color(), engine::Color::rgb(255, 255, 255, 0), t));
}

} // namespace game
