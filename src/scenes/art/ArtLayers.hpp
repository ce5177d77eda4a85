#pragma once

namespace scenes::layers {

// Drawing order of the world's sprites (higher draws on top).
constexpr int kSky = -100;
constexpr int kDistant = -90;
constexpr int kClouds = -60;
constexpr int kRampSupports = -5;
constexpr int kRamp = 0;
constexpr int kMarkers = 4;
constexpr int kGround = 10;
constexpr int kGroundGrass = 11;
constexpr int kHill = 12;
constexpr int kHillGrass = 13;
constexpr int kDecor = 14;
constexpr int kPickups = 15;
/// The best jump's ghost flies behind the hero and its smoke.
constexpr int kGhost = 17;
constexpr int kSmoke = 18;
constexpr int kHeroBack = 19;
constexpr int kFire = 20;
constexpr int kHeroLimbs = 21;
constexpr int kHeroBody = 22;
constexpr int kHeroHead = 23;
constexpr int kArrows = 26;

/// Pixels per world unit of the painted art.
constexpr float kHeroPixelsPerUnit = 128.0f;
constexpr float kWorldPixelsPerUnit = 64.0f;

} // namespace scenes::layers
