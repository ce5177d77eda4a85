/*
 * Handles a press on the free-coins button: if its picture shows the offer and no positive ads
 * count stands in the way, it starts the rewarded video, then swaps the picture, disables the
 * button and moves the selection.
 */
#include "ads/ShowRew.hpp"

#include "ads/RewardedVideo.hpp"
#include "ads/Waterfall.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "platform/Prefs.hpp"
#include "platform/Services.hpp"
#include "profile/UserData.hpp"
#include "ui/DisableDeselectUI.hpp"

namespace game {

void ShowRew::showR() {
    auto* picture = gameObject().getComponent<engine::Image>();
    if (!picture || picture->sprite.name() != kFreeCoinsOffer) return;
    // Either count above zero stops the video; a missing profile or store does not.
    if (const UserData* profile = UserData::Instance.get(); profile && profile->ads > 0) return;
    if (const platform::Prefs* prefs = platform::services().prefs; prefs && prefs->getInt("ads") > 0) return;
    Waterfall::showRewarded();
    picture->sprite = spriteNoAd;
    if (auto* button = gameObject().getComponent<engine::Button>()) button->interactable = false;
    DisableDeselectUI::selectAndRemember(btn_go.get());
}

} // namespace game
