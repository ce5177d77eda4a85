#pragma once

#include "platform/HouseAdScreens.hpp"

namespace scenes::canvases {

// Drawing order of the interface canvases (higher draws on top and takes input first).
constexpr int kHud = 10;
/// The menus and the run's start and end panels, over the in-run HUD.
constexpr int kMenus = 20;
/// Over the menus and the start panels.
constexpr int kPause = 40;
/// The cross-promotion panel, above the HUD and every screen.
constexpr int kPromo = 50;
/// The achievements and leaderboard screens, above the menus and the HUD.
constexpr int kGameServices = 500;
/// The house ad screens, which the platform builds on its own canvas, stay above everything.
constexpr int kHouseAds = platform::kHouseAdCanvasOrder;

static_assert(kHud < kMenus && kMenus < kPause && kPause < kPromo && kPromo < kGameServices &&
              kGameServices < kHouseAds);

} // namespace scenes::canvases
