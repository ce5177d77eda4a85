#include "services/FacebookButton.hpp"

#include "services/AppThenWeb.hpp"
#include "services/ButtonPress.hpp"
#include "services/SocialAccounts.hpp"

namespace game {

void FacebookButton::awake() {
    // A link to nobody would be a dead button.
    if (!SocialAccounts::current().hasFacebook()) gameObject().setActive(false);
}

void FacebookButton::fb() {
    clickAndReport("Facebook");
    startSequence(
        openAppThenWeb(leftApp, SocialAccounts::facebookApp(SocialAccounts::current().facebookProfileId),
                       1.0f, SocialAccounts::facebookWeb(SocialAccounts::current().facebookPage), openLink));
}

void FacebookButton::onApplicationPause(bool) {
    leftApp = true;
}

} // namespace game
