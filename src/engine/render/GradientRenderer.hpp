#pragma once

#include "engine/core/Component.hpp"

#include <vector>

namespace engine {

/// A vertical colour gradient over an upright quad of `size` world units centred on its object, drawn as
/// coloured triangles with no texture: a sky that fills the screen costs one untextured fill. Sorts with the
/// sprites by `sortingOrder` and depth.
class GradientRenderer : public Component {
public:
    struct Stop {
        /// Height within the quad: 0 its bottom edge, 1 its top.
        float at;
        Color color;
    };

    Vec2 size{1.0f, 1.0f};
    /// Ascending by `at`; the colour holds beyond the first and last stop.
    std::vector<Stop> stops;
    int sortingOrder = 0;

    /// The colour at height `at` (0 bottom, 1 top) of the quad.
    Color colorAt(float at) const;
};

} // namespace engine
