/*
 * Assigns starting values to static members of the game, ads, promotion and interface classes, and
 * resets the screen size. Static members outlive an engine, so without this a second game in the
 * process would begin with the first one's values.
 */
#include "scenes/GameState.hpp"

#include "ads/AdsInit.hpp"
#include "ads/Waterfall.hpp"
#include "engine/render/Screen.hpp"
#include "game/flow/PauseControl.hpp"
#include "game/flow/RunStart.hpp"
#include "game/run/ScoreManager.hpp"
#include "promo/CrossPromo.hpp"
#include "promo/PromoFeedAddress.hpp"
#include "ui/DisableDeselectUI.hpp"
#include "ui/FonasFade.hpp"

namespace scenes {

void resetGameState() {
    using SM = game::ScoreManager;
    // The record, the mode, the run's own hero and where its powerups came from.
    game::selectMode(0);
    // The address of a static member is a plain int pointer, so one loop can zero these separate
    // counters; a new one must be added to the list.
    for (int* copy : {&SM::bought0, &SM::bought1, &SM::bought2, &SM::bought3, &SM::bought4, &SM::bought5})
        *copy = 0;
    game::PauseControl::restartMode = -1;

    game::AdsInit::UnitId.clear();
    game::AdsInit::rewardUnitId.clear();
    game::AdsInit::interstitialLoaded = false;
    game::AdsInit::rewardLoaded = false;
    game::Waterfall::reward = game::Waterfall::kReward;
    game::Waterfall::shopSetup.reset();
    game::Waterfall::loggedIn = false;

    game::CrossPromo::land = false;
    game::CrossPromo::crossLink.clear();
    game::CrossPromo::bId.clear();
    game::PromoFeedAddress::current.clear();

    game::FonasFade::fadeout = false;
    game::DisableDeselectUI::lastSelected.reset();
    engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

} // namespace scenes
