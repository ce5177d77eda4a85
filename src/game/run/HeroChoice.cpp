/*
 * A run-wide override wins over the profile; any negative kind, not just -1, clears it.
 */
#include "game/run/HeroChoice.hpp"

#include "profile/UserData.hpp"

namespace game {

namespace {
int runHero = -1;
} // namespace

int selectedHero() {
    if (runHero >= 0) return runHero;
    const UserData* profile = UserData::Instance.get();
    return profile ? profile->chero : 0;
}

void setRunHero(int kind) {
    runHero = kind;
}

} // namespace game
