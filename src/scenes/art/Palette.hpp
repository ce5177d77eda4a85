#pragma once

#include "engine/core/Math.hpp"

namespace scenes::palette {

using engine::Color;

// Sky: deep blue overhead fading to a warm haze at the horizon.
constexpr Color kSkyTop = Color::rgb(66, 134, 214);
constexpr Color kSkyHorizon = Color::rgb(190, 226, 246);
constexpr Color kDistantHills = Color::rgb(120, 170, 196);
constexpr Color kCloud = Color::rgb(255, 255, 255, 235);
constexpr Color kCloudShade = Color::rgb(214, 230, 244, 235);

// Ground.
constexpr Color kGrassLight = Color::rgb(142, 206, 82);
constexpr Color kGrass = Color::rgb(96, 176, 64);
constexpr Color kGrassDark = Color::rgb(58, 128, 50);
constexpr Color kDirtTop = Color::rgb(150, 104, 64);
constexpr Color kDirtDeep = Color::rgb(104, 70, 46);
constexpr Color kHillDirt = Color::rgb(166, 118, 72);
constexpr Color kStone = Color::rgb(128, 120, 116);
constexpr Color kTrunk = Color::rgb(120, 82, 52);
constexpr Color kLeaves = Color::rgb(70, 150, 70);
constexpr Color kLeavesLight = Color::rgb(110, 186, 86);
constexpr Color kFlowerA = Color::rgb(250, 226, 80);
constexpr Color kFlowerB = Color::rgb(240, 110, 140);

// The launch site.
constexpr Color kWood = Color::rgb(196, 140, 84);
constexpr Color kWoodDark = Color::rgb(130, 86, 50);
constexpr Color kRail = Color::rgb(224, 72, 60);
constexpr Color kWall = Color::rgb(170, 92, 70);
constexpr Color kWallMortar = Color::rgb(214, 190, 160);
constexpr Color kSignPost = Color::rgb(240, 240, 235);
constexpr Color kSignBoard = Color::rgb(250, 196, 64);
constexpr Color kInk = Color::rgb(40, 36, 48);

// The ghost of the best jump: a pale violet silhouette with a dark rim, and its sign, apart from the
// yellow distance signs.
constexpr Color kGhostFill = Color::rgb(246, 240, 255);
constexpr Color kGhostRim = Color::rgb(84, 56, 150);
constexpr Color kGhostBoard = Color::rgb(214, 200, 252);

// HUD.
constexpr Color kHudText = Color::rgb(255, 255, 255);
constexpr Color kHudOutline = Color::rgb(20, 30, 50, 200);
constexpr Color kHudPanel = Color::rgb(18, 32, 58, 170);
constexpr Color kEnergyFull = Color::rgb(255, 200, 40);
constexpr Color kEnergyLow = Color::rgb(240, 80, 50);
constexpr Color kCoinGold = Color::rgb(255, 204, 50);

} // namespace scenes::palette
