/*
 * Starts a jump from `awake` and reports it from the first `lateUpdate`, then disables itself so
 * neither repeats. With no stage set it disables itself before doing either.
 */
#include "scenes/run/DirectStart.hpp"

#include "game/flow/RunStart.hpp"
#include "game/run/RunStage.hpp"
#include "profile/UserData.hpp"
#include "services/AnalyticsLogs.hpp"

namespace scenes {

void DirectStart::awake() {
    game::RunStage* s = stage.get();
    if (!s) {
        setEnabled(false);
        return;
    }
    game::recordRunStart(0, game::ReplayStart::Direct);
    const bool asked = hero >= 0 && hero < game::kHeroCount;
    const game::UserData* profile = game::UserData::Instance.get();
    game::selectMode(0);
    game::RunPlan plan;
    // With `hero` at -1 the profile's `chero` decides, and without a profile the choice is 0.
    plan.hero = asked ? hero : game::heroForChoice(profile ? profile->chero : 0);
    plan.powerups = powerups;
    game::startRun(engine(), *s, plan);
}

void DirectStart::lateUpdate() {
    // Reported once the reporter has started (and opened the analytics where consent allows).
    if (game::AnalyticsLogs* logs = game::AnalyticsLogs::Instance.get()) logs->LogButtonClick("Go:Single");
    // Runs even when there was no reporter, so the report gets one chance.
    setEnabled(false);
}

} // namespace scenes
