/*
 * Passes the button press to openServicesScreen, naming the achievements screen.
 */
#include "services/Achievements.hpp"

#include "services/ServicesScreen.hpp"

namespace game {

void Achievements::loadAchievements() {
    openServicesScreen("Achievements", platform::GameServices::Screen::Achievements);
}

} // namespace game
