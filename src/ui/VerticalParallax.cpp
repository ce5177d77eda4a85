#include "ui/VerticalParallax.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace game {

void VerticalParallax::start() {
    yp = transform().position().y;
}

void VerticalParallax::update() {
    // Only a drawn world needs its backdrop moved: nothing else reads where it is.
    if (!engine().renderer()) return;
    engine::GameObject* cam = camera.get();
    if (!cam) return;
    const engine::Vec3 at = transform().position();
    const float y = std::max(yp + cam->transform().position().y * koef, minriba);
    if (y != at.y) transform().setPosition({at.x, y, at.z});
}

} // namespace game
