#include "game/world/GroundTouch.hpp"

#include "engine/core/GameObject.hpp"
#include "game/ObjectNames.hpp"

#include <algorithm>

namespace game {

bool GroundTouch::isPiece(const engine::GameObject& object) {
    return object.name() == names::kGround;
}

bool GroundTouch::enter(const engine::GameObject& object) {
    if (!isPiece(object)) return true;
    return ++pieces_ == 1;
}

bool GroundTouch::exit(const engine::GameObject& object) {
    if (!isPiece(object)) return true;
    // Never below none: an exit whose enter this hero did not see must not leave it owing one.
    pieces_ = std::max(pieces_ - 1, 0);
    return pieces_ == 0;
}

} // namespace game
