/*
 * Hides the button at wake-up when no account name is configured; a press builds both links from
 * that one name.
 */
#include "services/Twitter.hpp"

#include "services/SocialAccounts.hpp"

namespace game {

void Twitter::awake() {
    hideWithoutAccount(!SocialAccounts::current().twitterAccount.empty());
}

void Twitter::tw() {
    const SocialAccounts& accounts = SocialAccounts::current();
    openAppOrWeb("Twitter", SocialAccounts::twitterApp(accounts.twitterAccount),
                 SocialAccounts::twitterWeb(accounts.twitterAccount));
}

} // namespace game
