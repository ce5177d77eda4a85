#include "scenes/run/DirectStart.hpp"

#include "engine/core/Engine.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "profile/UserData.hpp"
#include "scenes/run/RunStage.hpp"

namespace scenes {

void DirectStart::awake() {
    RunStage* stage = getComponent<RunStage>();
    if (!stage) return;
    game::ScoreManager::restart();
    game::ScoreManager::multi = 0;

    int kind = 0;
    if (game::UserData* profile = game::UserData::Instance.get()) {
        if (hero >= 0 && hero < kHeroCount) {
            savedChoice_ = profile->chero;
            restoreChoice_ = true;
            profile->chero = hero;
        }
        kind = profile->chero;
    } else if (hero >= 0 && hero < kHeroCount) {
        kind = hero;
    }
    // Like the play button: any other value flies the giraffe.
    if (kind < 1 || kind >= kHeroCount) kind = 0;
    for (int i = 0; i < kHeroCount; ++i) {
        if (stage->rigs[i]) stage->rigs[i]->setActive(i == kind);
    }
    if (stage->follow) {
        // Without a profile the camera cannot read the choice; give it the hero directly.
        stage->follow->player = stage->bodies[kind];
        stage->follow->setEnabled(true);
    }
    if (stage->hud.root) stage->hud.root->setActive(true);
    if (stage->hud.countdown) stage->hud.countdown->setEnabled(true);
}

void DirectStart::lateUpdate() {
    if (restoreChoice_) {
        if (game::UserData* profile = game::UserData::Instance.get()) profile->chero = savedChoice_;
        restoreChoice_ = false;
    }
    setEnabled(false);
}

} // namespace scenes
