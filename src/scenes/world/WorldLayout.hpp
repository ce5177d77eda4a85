#pragma once

#include "engine/core/Math.hpp"
#include "game/run/StartLine.hpp"
#include "game/world/GroundLayout.hpp"

#include <cstddef>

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
constexpr float kStartLineX = game::kStartLineX;

/// Where the rig groups sit and where each hero's main body starts (on the deck at the top of the ramp).
constexpr engine::Vec3 kRigOrigin{0.0f, 0.0f, 0.0f};
constexpr float kHeroStartX = -14.5f;
/// Clearance between the deck and the lowest point of a rig when it is built.
constexpr float kHeroStartLift = 0.05f;

// The launch ramp, left to right: a flat deck where the hero waits, a long rounded brow into a 25 degree run,
// and a wide bowl that lifts to a 10 degree lip just before the release point. No step or dip can hold a
// hero: the lip sits 4.8 below the deck and only 0.2 above the bowl's floor, so sliding down on gravity alone
// still carries any hero over it, and the brow is round enough that a hero pushed over it stays on the
// boards instead of pitching nose first into the run.
constexpr engine::Vec2 kRampPoints[] = {
    {-19.50f, 12.00f}, {-14.00f, 12.00f}, {-12.64f, 11.96f}, {-11.28f, 11.85f}, {-9.93f, 11.67f},
    {-8.59f, 11.41f},  {-7.27f, 11.08f},  {-5.96f, 10.67f},  {-4.69f, 10.20f},  {-3.43f, 9.66f},
    {0.19f, 8.00f},    {1.15f, 7.67f},    {2.14f, 7.40f},    {3.13f, 7.20f},    {4.14f, 7.07f},
    {5.16f, 7.00f},    {6.18f, 7.01f},    {7.19f, 7.08f},    {8.20f, 7.23f},
};
/// The ramp push: this force per kilogram of the whole rig, so every hero leaves the deck as briskly, and
/// held steady all the way down. A push that grows every step made the speed over the brow, and so the whole
/// jump, hang on tiny differences in when the ride began or a press ended; a steady one keeps every hero on
/// the boards to the lip.
constexpr float kRampPushPerKg = 8.0f;
constexpr float kRampPushGrowth = 1.0f;
/// Frictionless boards: friction at the feet pitched a hero thrusting down the ramp onto its nose, and it
/// left the lip pointing at the ground. The deck (the first `kDeckPoints` points) grips, so a waiting hero
/// stays put however long the challenge panel stays open.
constexpr float kRampFriction = 0.0f;
constexpr float kDeckFriction = 0.6f;
constexpr std::size_t kDeckPoints = 2;
constexpr float kRampThickness = 0.6f;

// The back wall left of the deck, tagged "backSiena": it stops a hero flying backwards and pushes it right.
constexpr float kWallX = -19.5f;
constexpr float kWallWidth = 1.6f;
constexpr float kWallHeight = 600.0f;

// The endless ground: chunks built ahead of the hero and removed behind it, gentle long waves that fade in
// after the landing zone, and hills (convex bumps, each with its own collider) past it. The first hill stands
// well past the landing zone, so a slow launch still has open ground to gather speed on. Hills steeper than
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
    .firstHillX = 600.0f,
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
