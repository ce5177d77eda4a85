/*
 * Plays the click, then opens the store link directly, with no app attempt or wait.
 */
#include "services/MoreGames.hpp"

#include "services/AppThenWeb.hpp"
#include "services/SocialAccounts.hpp"
#include "ui/Sounds.hpp"

namespace game {

void MoreGames::more() {
    Sounds::PlayClick();
    openLink(SocialAccounts::storePublisher(SocialAccounts::publisher));
}

} // namespace game
