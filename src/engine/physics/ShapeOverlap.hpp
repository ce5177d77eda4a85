#pragma once

// Seen only by the physics sources (and their tests), like PhysicsBridge.hpp.

#include <box2d/box2d.h>

namespace engine {

/// Whether two shapes overlap, as Box2D's `b2TestOverlap` answers it (a polygon's skin counts), with the
/// cases triggers meet most, a circle against a circle or a polygon, worked out directly rather than by
/// Box2D's general distance search.
bool shapesOverlap(const b2Shape& a, int32 childA, const b2Transform& poseA, const b2Shape& b, int32 childB,
                   const b2Transform& poseB);

} // namespace engine
