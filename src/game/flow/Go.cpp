#include "game/flow/Go.hpp"

#include "engine/core/GameObject.hpp"
#include "game/flow/PauseControl.hpp"
#include "game/flow/RunStart.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "profile/UserData.hpp"
#include "services/AnalyticsLogs.hpp"
#include "services/ButtonPress.hpp"
#include "ui/Sounds.hpp"

namespace game {

void Go::go() {
    const int mode = ScoreManager::multi;
    // A restart presses Play as its scene starts, not at a frame's start as a player does: its replay must
    // start the same way to fly the same jump.
    recordRunStart(mode, PauseControl::startingAgain() ? ReplayStart::Restart : ReplayStart::Menu);
    Sounds::PlayClick();
    closeOwnScreen(*this);
    RunStage* stage = scene ? scene->getComponent<RunStage>() : nullptr;
    if (!stage) return;
    const UserData* profile = UserData::Instance.get();
    RunPlan plan;
    plan.mode = mode;
    plan.hero = heroForChoice(profile ? profile->chero : 0);
    plan.panel = (mode == 0 ? challenge : multiplayer).get();
    startRun(engine(), *stage, plan);
    static constexpr const char* kEvents[] = {"Go:Single", "Go:Trial", "Go:Marathon"};
    AnalyticsLogs* logs = AnalyticsLogs::Instance.get();
    if (logs && mode >= 0 && mode < 3) logs->LogButtonClick(kEvents[mode]);
}

} // namespace game
