/*
 * Fills slots 1 to 3 through the shared `challenges` component on each enable, and only reads the
 * profile.
 */
#include "game/flow/setupChallenge.hpp"

#include "profile/UserData.hpp"

namespace game {

void setupChallenge::onEnable() {
    const UserData* profile = UserData::Instance.get();
    if (!profile || !ch) return;
    for (int slot = 1; slot <= challenges::kSlots; ++slot)
        ch->render(*profile, slot, challenges::slotTexts(titles, descriptions, costs, slot));
}

} // namespace game
