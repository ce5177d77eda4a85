/*
 * Reports the click, then opens the channel's web page directly, with no app link tried first.
 */
#include "services/Youtube.hpp"

#include "services/AppThenWeb.hpp"
#include "services/SocialAccounts.hpp"
#include "ui/ButtonPress.hpp"

namespace game {

void Youtube::you() {
    clickAndReport("Youtube");
    openLink(SocialAccounts::youtubeWeb(SocialAccounts::youtubeChannel));
}

} // namespace game
