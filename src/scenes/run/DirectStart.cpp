#include "scenes/run/DirectStart.hpp"

#include "engine/core/Engine.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "profile/UserData.hpp"
#include "scenes/backgrounds/Backgrounds.hpp"
#include "scenes/run/RunStage.hpp"
#include "services/AnalyticsLogs.hpp"

namespace scenes {

namespace {

int* runPowerup(int slot) {
    using SM = game::ScoreManager;
    int* const run[] = {&SM::bought0, &SM::bought1, &SM::bought2, &SM::bought3, &SM::bought4, &SM::bought5};
    return run[slot];
}

} // namespace

void DirectStart::startRunRecord() {
    game::ScoreManager::restart();
    game::ScoreManager::multi = 0;
    game::UserData* profile = game::UserData::Instance.get();
    for (int slot = 0; slot < kPowerupCount; ++slot) {
        if (powerups) {
            *runPowerup(slot) = (*powerups)[static_cast<std::size_t>(slot)];
        } else if (profile) {
            // Like the play button: what was bought goes into this run and is used up.
            *runPowerup(slot) = profile->bought(slot);
            profile->setBought(slot, 0);
        }
    }
    if (!profile) return;
    profile->addGame();
    profile->Save();
}

int DirectStart::flownHero() {
    const bool asked = hero >= 0 && hero < kHeroCount;
    game::UserData* profile = game::UserData::Instance.get();
    if (!profile) return asked ? hero : 0;
    if (asked) {
        savedChoice_ = profile->chero;
        restoreChoice_ = true;
        profile->chero = hero;
    }
    // Like the play button: any other value flies the giraffe.
    const int kind = profile->chero;
    return kind >= 1 && kind < kHeroCount ? kind : 0;
}

void DirectStart::awake() {
    RunStage* s = stage.get();
    if (!s) {
        setEnabled(false);
        return;
    }
    startRunRecord();
    const int kind = flownHero();
    if (s->scoreManager) s->scoreManager->setActive(true);
    for (int i = 0; i < kHeroCount; ++i) {
        if (s->rigs[i]) s->rigs[i]->setActive(i == kind);
    }
    if (s->follow) {
        // Without a profile the camera cannot read the choice; give it the hero directly.
        s->follow->player = s->bodies[kind];
        s->follow->setEnabled(true);
        if (s->fonas) startBackgrounds(engine(), *s->fonas, s->follow->gameObject());
    }
    if (s->hud.root) s->hud.root->setActive(true);
    if (s->hud.countdown) s->hud.countdown->setEnabled(true);
}

void DirectStart::lateUpdate() {
    if (restoreChoice_) {
        if (game::UserData* profile = game::UserData::Instance.get()) profile->chero = savedChoice_;
        restoreChoice_ = false;
    }
    // Reported once the reporter has started (and opened the analytics where consent allows).
    if (game::AnalyticsLogs* logs = game::AnalyticsLogs::Instance.get()) logs->LogButtonClick("Go:Single");
    setEnabled(false);
}

} // namespace scenes
