/*
 * Runs the menu's steps in one go when the component wakes, then uses its first late update to
 * clean up, report and switch itself off. Without a stage it disables itself before touching the
 * profile or the recorder.
 */
#include "scenes/run/DirectStart.hpp"

#include "game/flow/RunStage.hpp"
#include "game/flow/RunStart.hpp"
#include "game/replay/ReplayRecorder.hpp"
#include "game/run/counter.hpp"
#include "profile/UserData.hpp"
#include "services/AnalyticsLogs.hpp"

namespace scenes {

void DirectStart::awake() {
    game::RunStage* s = stage.get();
    if (!s) {
        setEnabled(false);
        return;
    }
    if (game::ReplayRecorder* recorder = game::ReplayRecorder::Instance.get())
        recorder->runStarting(game::ReplayStart::Direct);
    const bool asked = hero >= 0 && hero < game::kHeroCount;
    game::UserData* profile = game::UserData::Instance.get();
    // A `hero` outside the valid range, such as the default -1, falls back to the profile's
    // choice, or to choice 0 when there is no profile.
    const int kind = asked ? hero : game::heroForChoice(profile ? profile->chero : 0);
    game::selectMode(0);
    // Saved while the profile still holds the player's own choice.
    game::countSingleRun(powerups);
    // Only a borrowed `chero` needs giving back; the flag tells `lateUpdate` that `savedChoice_`
    // holds a real value.
    if (asked && profile) {
        savedChoice_ = profile->chero;
        restoreChoice_ = true;
        profile->chero = hero;
    }
    game::openRun(engine(), *s, kind);
    game::beginCountdown(s->ingame.get(), s->countdown.get());
}

void DirectStart::lateUpdate() {
    if (restoreChoice_) {
        if (game::UserData* profile = game::UserData::Instance.get()) profile->chero = savedChoice_;
        restoreChoice_ = false;
    }
    // Reported once the reporter has started (and opened the analytics where consent allows).
    if (game::AnalyticsLogs* logs = game::AnalyticsLogs::Instance.get()) logs->LogButtonClick("Go:Single");
    // Makes this a one-time step, so the button click is not logged again each frame.
    setEnabled(false);
}

} // namespace scenes
