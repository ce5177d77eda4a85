/*
 * Each update turns the gap between the view's bottom edge and the terrain into a hidden marker or
 * a label in metres.
 */
#include "ui/flight/GroundMarker.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/world/GroundStreamer.hpp"

#include <cmath>
#include <string>

namespace game {

std::optional<int> GroundMarker::metresBelow(float cameraY, float viewHalfHeight, float groundY) {
    const float gap = cameraY - viewHalfHeight - groundY;
    // Written as a negation so that a NaN gap is also rejected before the integer cast.
    if (!(gap >= kShowFrom)) return std::nullopt;
    // Camera at 100, half height 20 and ground at 0.5 leave 79.5, shown as 80.
    return static_cast<int>(std::ceil(gap));
}

void GroundMarker::update() {
    engine::Camera* cam = camera.get();
    GroundStreamer* streamer = ground.get();
    engine::GameObject* shownMarker = marker.get();
    if (!cam || !streamer || !shownMarker) return;
    const engine::Vec3 at = cam->transform().position();
    const std::optional<int> below =
        at.x < fromX ? std::nullopt
                     : metresBelow(at.y, cam->viewHalfHeight(), streamer->terrain().surfaceHeight(at.x));
    shownMarker->setActive(below.has_value());
    // `shown` outlives hiding, so a marker returning at the same distance keeps its text.
    if (!below || *below == shown) return;
    shown = *below;
    if (engine::Text* text = label.get()) text->setText(std::to_string(shown) + "m");
}

} // namespace game
