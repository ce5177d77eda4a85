/*
 * Opens a game services screen for a menu button, signing in first while the shared login flag is
 * unset.
 */
#include "services/ServicesScreen.hpp"

#include "ads/Waterfall.hpp"
#include "platform/Services.hpp"
#include "services/ButtonPress.hpp"

namespace game {

namespace {

void show(platform::GameServices::Screen screen) {
    if (platform::GameServices* services = platform::services().gameServices) services->show(screen);
}

} // namespace

void openServicesScreen(std::string_view buttonName, platform::GameServices::Screen screen) {
    clickAndReport(buttonName);
    platform::GameServices* services = platform::services().gameServices;
    if (!services) return;
    if (Waterfall::loggedIn) return show(screen);
    // The screen is captured by value, so the callback stays valid even if it runs after this
    // function has returned.
    services->signIn([screen](bool) {
        Waterfall::loggedIn = true;
        show(screen);
    });
}

} // namespace game
