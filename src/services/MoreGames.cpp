#include "services/MoreGames.hpp"

#include "services/AppThenWeb.hpp"
#include "services/SocialAccounts.hpp"
#include "ui/Sounds.hpp"

namespace game {

void MoreGames::awake() {
    // A link to nobody would be a dead button.
    if (SocialAccounts::current().publisher.empty()) gameObject().setActive(false);
}

void MoreGames::more() {
    Sounds::PlayClick();
    openLink(SocialAccounts::storePublisher(SocialAccounts::current().publisher));
}

} // namespace game
