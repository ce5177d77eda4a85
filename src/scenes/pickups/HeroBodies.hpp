#pragma once

#include <array>

namespace engine {
class GameObject;
}

namespace scenes {

/// The four heroes' main bodies: 0 giraffe, 1 rhino, 2 pug, 3 croco.
using HeroBodies = std::array<engine::GameObject*, 4>;

} // namespace scenes
