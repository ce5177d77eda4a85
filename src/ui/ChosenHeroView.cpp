/*
 * Maps the profile's choice to a child index through heroForChoice and switches every child to
 * match, with no profile counting as choice 0.
 */
#include "ui/ChosenHeroView.hpp"

#include "engine/core/GameObject.hpp"
#include "game/flow/RunStart.hpp"
#include "profile/UserData.hpp"

namespace game {

void ChosenHeroView::onEnable() {
    const UserData* profile = UserData::Instance.get();
    const int shown = heroForChoice(profile ? profile->chero : 0);
    const auto& views = gameObject().children();
    for (std::size_t i = 0; i < views.size(); ++i) views[i]->setActive(static_cast<int>(i) == shown);
}

} // namespace game
