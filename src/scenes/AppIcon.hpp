#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace scenes {

/// The desktop icon, `size` pixels square: the giraffe as the menu shows it, in front of sky, hills and the
/// ramp, on a rounded tile with transparent corners.
std::shared_ptr<engine::Texture> paintAppIcon(int size);

} // namespace scenes
