/*
 * Reads the choice afresh from the profile on every call.
 */
#include "game/run/HeroChoice.hpp"

#include "profile/UserData.hpp"

namespace game {

int selectedHero() {
    const UserData* profile = UserData::Instance.get();
    return profile ? profile->chero : 0;
}

} // namespace game
