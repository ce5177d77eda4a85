/*
 * A press reports the click and starts one sequence holding the app link, the web page and the
 * leftApp flag, which onApplicationPause sets whatever its argument.
 */
#include "services/Twitter.hpp"

#include "services/AppThenWeb.hpp"
#include "services/SocialAccounts.hpp"
#include "ui/ButtonPress.hpp"

namespace game {

void Twitter::tw() {
    clickAndReport("Twitter");
    startSequence(openAppThenWeb(leftApp, SocialAccounts::twitterApp(SocialAccounts::twitterAccount), 1.0f,
                                 SocialAccounts::twitterWeb(SocialAccounts::twitterAccount), openLink));
}

void Twitter::onApplicationPause(bool) {
    leftApp = true;
}

} // namespace game
