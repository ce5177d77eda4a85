#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

#include <functional>
#include <string>

namespace sandbox {

// The sandbox's own flat-vector art, painted with the engine's painter the first time it is asked for.
// Background bands repeat seamlessly sideways, so a material can scroll them by any offset.

engine::Sprite skyGradient();
/// A far mountain ridge (`near` false) or rolling green hills (`near` true), 32 units wide, 8 tall.
engine::Sprite hillBand(bool near);
/// Scattered clouds, 40 units wide, 6 tall.
engine::Sprite cloudBand();
/// A body part of the ragdoll: a rounded box of `size` units in `color` with an outline; a head gets an eye.
engine::Sprite bodyPart(const std::string& name, engine::Vec2 size, engine::Color color, bool head);
/// The ground between x0 and x0 + width, from `bottom` up to the hills' surface `height(x)`; pivot at the
/// bottom-left corner.
engine::Sprite groundChunk(float x0, float width, float bottom, const std::function<float(float)>& height);
/// A hoop the ragdoll flies through.
engine::Sprite hoop(float radius);
/// User-interface pieces at their size in canvas units: a rounded panel or button face, and a round knob.
engine::Sprite roundedBox(const std::string& name, engine::Vec2 size, float radius, engine::Color fill,
                          engine::Color outline);
engine::Sprite knob(float diameter, engine::Color fill, engine::Color outline);

} // namespace sandbox
