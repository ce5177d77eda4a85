#pragma once

#include "engine/core/Math.hpp"
#include "profile/ProfileLimits.hpp"

#include <array>
#include <span>

namespace game {

// The four heroes' rigs and handling: every part's shape, mass, hinge and joint limits, the bodies' damping,
// friction and bounce, the contact trigger's margin and where the thrust effects sit. Lengths are world
// units in the main body's frame, angles degrees, masses Box2D kilograms, colours the art's base colours.
// The hero rig builder (scenes/heroes) makes the bodies and the art from them; the bot reads `rigDepth`.

enum class PartShape { Box, Circle, Polygon };

/// One body part of a hero rig, in the main body's frame (origin at its centre, nose along +x).
struct PartTraits {
    const char* name = "";
    PartShape shape = PartShape::Box;
    engine::Vec2 position{};
    float rotation = 0.0f; ///< degrees, counter-clockwise
    /// Box: width and height. Circle: x is the diameter. Polygon: the bounding size for the art.
    engine::Vec2 size{1.0f, 1.0f};
    std::array<engine::Vec2, 8> points{}; ///< polygon outline in the part's own frame
    int pointCount = 0;
    float mass = 1.0f;
    /// Index of the part this one hangs on: 0 the main body, k the k-th entry of `parts` (1-based).
    int hingedTo = 0;
    engine::Vec2 hinge{}; ///< joint point, main body frame
    float lowerAngle = 0.0f;
    float upperAngle = 0.0f;
    engine::Color color{};
    engine::Color accent{}; ///< spots, horn, belly: the art decides
};

/// How a hero rig is put together and how it handles.
struct HeroTraits {
    const char* name = "";
    PartTraits body;
    std::span<const PartTraits> parts;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    float partLinearDamping = 0.0f;
    float partAngularDamping = 0.0f;
    /// Linear damping of the tail pieces. More drag than the rest of the rig makes the tail a fin that turns
    /// the nose into the flight path; the same drag as the rest turns the hero neither way.
    float tailDrag = 0.0f;
    float friction = 0.5f;
    float restitution = 0.0f;
    /// How far below the whole rig's centre of mass the thrust acts: a small steady nose-up turn while the
    /// press is held, so a held press climbs instead of skimming the ground.
    float thrustLift = 0.0f;
    /// How much larger than the solid body the main body's trigger is, on every side.
    float triggerMargin = 0.08f;
    /// Where the flame and smoke sit (behind the body) and where the direction arrows sit (ahead of the
    /// nose).
    engine::Vec2 firePoint{};
    engine::Vec2 arrowsPoint{};
};

/// The four heroes: 0 giraffe, 1 rhino, 2 pug, 3 croco. Out-of-range kinds give the giraffe.
const HeroTraits& heroTraits(int kind);

/// Lowest point of the rig below the main body's centre (positive), as built.
float rigDepth(const HeroTraits& traits);

/// Mass of the whole rig: the main body and every part.
float rigMass(const HeroTraits& traits);

} // namespace game
