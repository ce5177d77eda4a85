/*
 * Starts the app-then-web sequence with leftApp passed by reference, so a pause callback during
 * the one-second wait stops the web page from opening.
 */
#include "services/FacebookButton.hpp"

#include "services/AppThenWeb.hpp"
#include "services/SocialAccounts.hpp"
#include "ui/ButtonPress.hpp"

namespace game {

void FacebookButton::fb() {
    clickAndReport("Facebook");
    startSequence(openAppThenWeb(leftApp, SocialAccounts::facebookApp(SocialAccounts::facebookProfileId),
                                 1.0f, SocialAccounts::facebookWeb(SocialAccounts::facebookPage), openLink));
}

void FacebookButton::onApplicationPause(bool) {
    leftApp = true;
}

} // namespace game
