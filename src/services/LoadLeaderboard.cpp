/*
 * Passes the button press to openServicesScreen, naming the leaderboards screen.
 */
#include "services/LoadLeaderboard.hpp"

#include "services/ServicesScreen.hpp"

namespace game {

void LoadLeaderboard::loadLeaderbaord() {
    openServicesScreen("Leaderboard", platform::GameServices::Screen::Leaderboards);
}

} // namespace game
