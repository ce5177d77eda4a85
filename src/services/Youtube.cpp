#include "services/Youtube.hpp"

#include "services/AppThenWeb.hpp"
#include "services/ButtonPress.hpp"
#include "services/SocialAccounts.hpp"

namespace game {

void Youtube::awake() {
    // A link to nobody would be a dead button.
    if (SocialAccounts::current().youtubeChannel.empty()) gameObject().setActive(false);
}

void Youtube::you() {
    clickAndReport("Youtube");
    openLink(SocialAccounts::youtubeWeb(SocialAccounts::current().youtubeChannel));
}

} // namespace game
