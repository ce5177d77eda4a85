#pragma once

#include "engine/core/Math.hpp"
#include "game/world/GroundLayout.hpp"

namespace scenes::layout {

// The world is laid out in the hero's own coordinates: every rig group sits at the origin, so the
// controller's local x and y are world x and y. The release point is x 9 and the start line x 10.5; a hero
// resting on flat ground reads an altitude of about 2.5 (y + 5.5).

/// Top of the flat ground; the camera never looks below y -1 - 3.3, so the ground must stay above that.
constexpr float kGroundY = -3.6f;
/// How far below the surface the ground's art reaches.
constexpr float kGroundDepth = 14.0f;

/// Where the body parts let go (the controller's `releaseGiraffe`) and where the distance starts counting.
constexpr float kReleaseX = 9.0f;
constexpr float kStartLineX = 10.5f;

/// Where the rig groups sit and where each hero's main body starts (on the deck at the top of the ramp).
constexpr engine::Vec3 kRigOrigin{0.0f, 0.0f, 0.0f};
constexpr float kHeroStartX = -14.5f;
/// Clearance between the deck and the lowest point of a rig when it is built.
constexpr float kHeroStartLift = 0.05f;

// The launch ramp, left to right: a flat deck where the hero waits, a 16 degree run down, a dip and a kicker
// whose lip (about 16 degrees up) sits just before the release point, so the hero is in the air when its body
// parts let go. While the parts are frozen the main body can only tilt within its joints' limits (18
// degrees), so the ramp stays gentle; the ramp push gives the speed.
constexpr engine::Vec2 kRampPoints[] = {
    {-19.5f, 12.0f}, {-11.0f, 12.0f}, {-8.5f, 11.71f}, {-6.0f, 11.0f}, {-3.5f, 10.29f}, {-1.5f, 9.71f},
    {0.7f, 9.25f},   {2.9f, 9.1f},    {4.9f, 9.23f},   {6.7f, 9.58f},  {8.2f, 10.0f},
};
constexpr float kRampFriction = 0.05f;
constexpr float kRampThickness = 0.6f;

// The back wall left of the deck, tagged "backSiena": it stops a hero flying backwards and pushes it right.
constexpr float kWallX = -19.5f;
constexpr float kWallWidth = 1.6f;
constexpr float kWallHeight = 600.0f;

// The endless ground: chunks built ahead of the hero and removed behind it, gentle long waves that fade in
// after the landing zone, and hills (convex bumps, each with its own collider) past it. Hills steeper than
// 0.75 at the foot throw the hero backwards.
constexpr game::GroundLayout kGround{
    .groundY = kGroundY,
    .chunkOrigin = 10.0f,
    .chunkLength = 200.0f,
    .streamAhead = 320.0f,
    .streamBehind = 120.0f,
    .spacing = 4.0f,
    .groundFriction = 0.9f,
    .groundRestitution = 0.1f,
    .waveStartX = 30.0f,
    .waveFadeLength = 120.0f,
    .waveAmplitude = 0.9f,
    .firstHillX = 70.0f,
    .hillGapMin = 35.0f,
    .hillGapMax = 140.0f,
    .hillWidthMin = 18.0f,
    .hillWidthMax = 60.0f,
    .hillHeightMin = 1.5f,
    .hillHeightMax = 7.5f,
    .hillMaxSlope = 0.75f,
    .hillSink = 1.5f,
    .hillFriction = 0.8f,
    .hillRestitution = 0.15f,
};

} // namespace scenes::layout
