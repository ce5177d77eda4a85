#pragma once

#include "platform/GameServices.hpp"

namespace engine {
class Engine;
}

namespace scenes {

/// The game services' screens as the game draws them on desktop, over everything on a canvas of their own,
/// closed with their back button ("Back"): every achievement in table order with what earns it,
/// its progress, a locked or unlocked look and the unlock date ("ServicesAchievements"); or the best
/// distances, best first with their dates and the best marked ("ServicesLeaderboard"). Rows scroll with
/// the wheel, a drag or the arrow keys; the back button is selected at once, so Enter closes the screen.
void showGameServicesScreen(engine::Engine& engine, platform::GameServices::Screen screen,
                            const platform::GameServicesRecord& record);

} // namespace scenes
