#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

/// An orthographic camera looking down -z at its object's position. `orthographicSize` is half the view
/// height in world units; the width follows the screen's aspect. Screen coordinates are pixels with the
/// origin at the top-left corner.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    /// Screens narrower than this aspect (width / height) keep the view width it would give and see more
    /// height instead, so a portrait screen shows as much world ahead as a landscape one. 0: always
    /// `orthographicSize`.
    float minAspect = 0.0f;
    Color backgroundColor = Color::rgb(49, 77, 121);

    /// The tag of the object whose camera `main()` prefers.
    static constexpr const char* kMainTag = "MainCamera";

    /// The camera on the object tagged `kMainTag`, else the first active camera; null when there is none.
    static Camera* main();

    Vec2 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec2 screen) const;
    /// Half the view height in world units: `orthographicSize`, grown on screens narrower than `minAspect`.
    float viewHalfHeight() const;
    /// World units per screen pixel.
    float unitsPerPixel() const;
    /// Half the view width in world units.
    float halfWidth() const;
};

} // namespace engine
