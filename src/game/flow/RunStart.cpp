/*
 * Takes the game from the menu into a run. The mode has to be selected first, since that clears
 * the run record which the start then fills. The start shows the world, sets up hero, camera and
 * backgrounds, moves the powerups, and ends by opening a panel or starting the countdown. A
 * file-wide flag links taking powerups from the profile to giving them back, so that one start can
 * return them at most once.
 */
#include "game/flow/RunStart.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "game/ObjectNames.hpp"
#include "game/replay/ReplayRecorder.hpp"
#include "game/run/AddCoins.hpp"
#include "game/run/AddCoinsLast.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/HeroChoice.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "profile/UserData.hpp"
#include "ui/CloudsOffsetChange.hpp"
#include "ui/FonasFollow.hpp"
#include "ui/VerticalParallax.hpp"
#include "ui/flight/OffsetChange.hpp"

namespace game {

namespace {

/// Whether the run's powerups came out of the profile.
bool profilePowerupsInRun = false;

// Returns a reference into the static record, so callers can read and write a count by slot. The
// slot is not checked: it must stay within 0 to 5.
int& runPowerup(int slot) {
    using SM = ScoreManager;
    int* const run[] = {&SM::bought0, &SM::bought1, &SM::bought2, &SM::bought3, &SM::bought4, &SM::bought5};
    return *run[slot];
}

template <class T> void enableAll(engine::GameObject& root) {
    for (T* c : root.getComponentsInChildren<T>()) c->setEnabled(true);
}

/// Every live T on `object` itself, not its children.
template <class T> void disableAllOn(engine::GameObject& object) {
    for (const auto& c : object.components()) {
        // The cast also matches classes derived from T, so those are switched off too.
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) t->setEnabled(false);
    }
}

} // namespace

void useUpPowerups(const std::optional<Powerups>& given) {
    UserData* profile = UserData::Instance.get();
    // Stays false for given counts, so that giving back can never write them into the profile.
    profilePowerupsInRun = !given && profile;
    for (int slot = 0; slot < kPowerupCount; ++slot) {
        if (given) {
            runPowerup(slot) = (*given)[static_cast<std::size_t>(slot)];
        } else if (profile) {
            // What was bought goes into this run and is used up.
            runPowerup(slot) = profile->bought(slot);
            // Emptied only after the count was copied: 3 bought becomes 3 in the run and 0 in the
            // profile.
            profile->setBought(slot, 0);
        }
    }
}

void givePowerupsBack() {
    UserData* profile = UserData::Instance.get();
    // Has to run before the next mode selection, which clears this flag and zeroes the counts read
    // below.
    if (!profilePowerupsInRun || !profile) return;
    profilePowerupsInRun = false;
    for (int slot = 0; slot < kPowerupCount; ++slot) profile->setBought(slot, runPowerup(slot));
    profile->Save();
}

void stopCoins(engine::GameObject& scoreManager) {
    disableAllOn<AddCoins>(scoreManager);
    disableAllOn<AddCoinsLast>(scoreManager);
}

void startBackgrounds(engine::Engine& engine, engine::GameObject& fonas, engine::GameObject& camera) {
    if (engine::GameObject* menu = engine.findWithTag(tags::kMenuBackground)) menu->setActive(false);
    fonas.setActive(true);
    if (auto* follow = camera.getComponent<FonasFollow>()) follow->setEnabled(true);
    enableAll<OffsetChange>(fonas);
    enableAll<VerticalParallax>(fonas);
    enableAll<CloudsOffsetChange>(fonas);
}

void selectMode(int multi) {
    profilePowerupsInRun = false;
    setRunHero(-1);
    ScoreManager::restart();
    // Set after the restart, so that nothing the restart resets can overwrite the chosen mode.
    ScoreManager::multi = multi;
}

int heroForChoice(int chero) {
    return chero >= 1 && chero < kHeroCount ? chero : 0;
}

void openRun(engine::Engine& engine, RunStage& stage, int hero) {
    // The hero indexes the rigs and bodies below, so it is brought into range first: -1 flies rig
    // 0.
    hero = heroForChoice(hero);
    setRunHero(hero);
    if (stage.scoreManager) stage.scoreManager->setActive(true);
    for (int i = 0; i < kHeroCount; ++i) {
        if (stage.rigs[i]) stage.rigs[i]->setActive(i == hero);
    }
    // The backgrounds need the camera's object, so without a camera follow they are not started
    // either.
    if (CameraFollow* follow = stage.follow.get()) {
        // Without a profile the camera cannot read the choice; give it the hero directly.
        follow->player = stage.bodies[static_cast<std::size_t>(hero)];
        follow->setEnabled(true);
        if (stage.fonas) startBackgrounds(engine, *stage.fonas, follow->gameObject());
    }
}

void recordRunStart(int mode, ReplayStart how) {
    if (ReplayRecorder* recorder = ReplayRecorder::Instance.get(); recorder && mode == 0)
        recorder->runStarting(how);
}

void startRun(engine::Engine& engine, RunStage& stage, const RunPlan& plan) {
    const bool single = plan.mode == 0;
    // The menus give way to the run, however it was started (a replay presses no mode button).
    engine::ScreenStack::of(engine).closePages();
    stage.gameObject().setActive(true);
    openRun(engine, stage, plan.hero);
    UserData* profile = UserData::Instance.get();
    // Counted before the save below, so in single player one save stores both the new game and the
    // emptied powerups.
    if (profile) profile->addGame();
    if (single) {
        // What was bought goes into this run and is used up, then the profile keeps that.
        useUpPowerups(plan.powerups);
        if (profile) profile->Save();
    } else if (stage.scoreManager) {
        stopCoins(*stage.scoreManager);
    }
    if (CameraFollow* follow = stage.follow.get()) {
        follow->lerpKoefX = CameraFollow::smoothing();
        follow->lerpKoefY = follow->lerpKoefX;
    }
    // Opened ahead of the panel, so the panel lies over it. In single player the HUD waits for
    // beginCountdown.
    if (engine::GameObject* hud = stage.ingame.get(); hud && !single)
        engine::ScreenStack::of(engine).open(*hud);
    // With a panel the countdown stays off until the panel is dismissed, as PlaySingle does
    // through beginCountdown.
    if (plan.panel) {
        engine::ScreenStack::of(engine).open(*plan.panel);
    } else {
        beginCountdown(stage.ingame.get(), stage.countdown.get());
    }
}

void beginCountdown(engine::GameObject* ingame, counter* countdown) {
    if (ingame) engine::ScreenStack::of(ingame->engine()).open(*ingame);
    if (countdown) countdown->setEnabled(true);
}

} // namespace game
