/*
 * Hides the button at wake-up unless both Facebook names are configured, and builds the app link
 * and web address from them at each press.
 */
#include "services/FacebookButton.hpp"

#include "services/SocialAccounts.hpp"

namespace game {

void FacebookButton::awake() {
    hideWithoutAccount(SocialAccounts::current().hasFacebook());
}

void FacebookButton::fb() {
    const SocialAccounts& accounts = SocialAccounts::current();
    openAppOrWeb("Facebook", SocialAccounts::facebookApp(accounts.facebookProfileId),
                 SocialAccounts::facebookWeb(accounts.facebookPage));
}

} // namespace game
