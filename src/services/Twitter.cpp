#include "services/Twitter.hpp"

#include "services/AppThenWeb.hpp"
#include "services/ButtonPress.hpp"
#include "services/SocialAccounts.hpp"

namespace game {

void Twitter::awake() {
    // A link to nobody would be a dead button.
    if (SocialAccounts::current().twitterAccount.empty()) gameObject().setActive(false);
}

void Twitter::tw() {
    clickAndReport("Twitter");
    startSequence(
        openAppThenWeb(leftApp, SocialAccounts::twitterApp(SocialAccounts::current().twitterAccount), 1.0f,
                       SocialAccounts::twitterWeb(SocialAccounts::current().twitterAccount), openLink));
}

void Twitter::onApplicationPause(bool) {
    leftApp = true;
}

} // namespace game
