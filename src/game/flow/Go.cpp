#include "game/flow/Go.hpp"

#include "engine/core/Engine.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/PauseControl.hpp"
#include "game/flow/RunStart.hpp"
#include "game/replay/ReplayRecorder.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/ScoreManager.hpp"
#include "profile/UserData.hpp"
#include "services/AnalyticsLogs.hpp"
#include "ui/ButtonPress.hpp"
#include "ui/Sounds.hpp"

namespace game {

namespace {

void show(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) o->setActive(true);
}

void report(const char* event) {
    if (AnalyticsLogs* logs = AnalyticsLogs::Instance.get()) logs->LogButtonClick(event);
}

/// The camera's coefficients for this run: fixed in two-player mode, by stronger thrust otherwise.
void setFollowCoefficients(CameraFollow* follow) {
    if (!follow) return;
    follow->lerpKoefX = CameraFollow::smoothing();
    follow->lerpKoefY = follow->lerpKoefX;
}

} // namespace

void Go::go() {
    if (ScoreManager::multi == 0) {
        // A restart presses Play as its scene starts, not at a frame's start as a player does: its replay
        // must start the same way to fly the same jump.
        if (ReplayRecorder* recorder = ReplayRecorder::Instance.get())
            recorder->runStarting(PauseControl::startingAgain() ? ReplayStart::Restart : ReplayStart::Menu);
    }
    Sounds::PlayClick();
    UserData* profile = UserData::Instance.get();
    const engine::Ref<engine::GameObject>* heroes[] = {&giraffe, &rhino, &pug, &croco};
    const engine::Ref<engine::GameObject>& hero = *heroes[heroForChoice(profile ? profile->chero : 0)];
    hideParent(*this);
    engine::GameObject* camera = engine().findWithTag(tags::kMainCamera);
    CameraFollow* follow = camera ? camera->getComponent<CameraFollow>() : nullptr;
    show(scoreManager);
    const bool twoPlayer = ScoreManager::multi != 0;
    if (twoPlayer) {
        setFollowCoefficients(follow);
        show(ingame);
        show(multiplayer);
    } else {
        show(challenge);
    }
    show(scene);
    show(hero);
    show(ground);
    show(marker);
    if (follow) follow->setEnabled(true);
    // Hides the menu background, shows `fonas` and starts its scrolling and the camera's FonasFollow.
    if (camera && fonas) startBackgrounds(engine(), *fonas, *camera);
    if (profile) profile->addGame();
    if (twoPlayer) {
        if (ScoreManager::multi == 1) report("Go:Trial");
        if (ScoreManager::multi == 2) report("Go:Marathon");
        if (engine::GameObject* run = scoreManager.get()) stopCoins(*run);
        return;
    }
    report("Go:Single");
    useUpPowerups();
    setFollowCoefficients(follow);
    if (profile) profile->Save();
}

} // namespace game
