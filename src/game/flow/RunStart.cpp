/*
 * Holds the steps that start a run: choosing the mode, opening the world with one hero, taking the
 * powerups and starting the countdown. The powerups move from the profile into the static run
 * record, and a file-level flag remembers whether they came from there. That flag decides whether
 * a restart may return them, so `givePowerupsBack` has to run before `selectMode` clears it.
 */
#include "game/flow/RunStart.hpp"

#include "engine/core/Engine.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/RunStage.hpp"
#include "game/run/AddCoins.hpp"
#include "game/run/AddCoinsLast.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/counter.hpp"
#include "profile/UserData.hpp"
#include "ui/CloudsOffsetChange.hpp"
#include "ui/FonasFollow.hpp"
#include "ui/OffsetChange.hpp"
#include "ui/VerticalParallax.hpp"

namespace game {

namespace {

/// Whether the run's powerups came out of the profile.
bool profilePowerupsInRun = false;

// Maps a slot to its field in the run record. There is no range check: `slot` must be 0 to 5.
int& runPowerup(int slot) {
    using SM = ScoreManager;
    int* const run[] = {&SM::bought0, &SM::bought1, &SM::bought2, &SM::bought3, &SM::bought4, &SM::bought5};
    return *run[slot];
}

// The search covers the root and its active descendants, so the root has to be active before this
// is called.
template <class T> void enableAll(engine::GameObject& root) {
    for (T* c : root.getComponentsInChildren<T>()) c->setEnabled(true);
}

/// Every live T on `object` itself, not its children.
template <class T> void disableAllOn(engine::GameObject& object) {
    for (const auto& c : object.components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) t->setEnabled(false);
    }
}

} // namespace

// Taking the profile's powerups sets the flag, while given ones clear it. With neither a profile
// nor given powerups, the run's copies stay as they were.
void useUpPowerups(const std::optional<Powerups>& given) {
    UserData* profile = UserData::Instance.get();
    profilePowerupsInRun = !given && profile;
    for (int slot = 0; slot < kPowerupCount; ++slot) {
        if (given) {
            runPowerup(slot) = (*given)[static_cast<std::size_t>(slot)];
        } else if (profile) {
            // What was bought goes into this run and is used up.
            runPowerup(slot) = profile->bought(slot);
            // Zeroed only after the copy above: 2 bought becomes 2 in the run and 0 in the
            // profile.
            profile->setBought(slot, 0);
        }
    }
}

void givePowerupsBack() {
    UserData* profile = UserData::Instance.get();
    if (!profilePowerupsInRun || !profile) return;
    // Cleared before the copy back, so a second call returns early and cannot hand out the same
    // powerups twice.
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

// Clearing the flag keeps powerups of an earlier run from being given back during this one.
void selectMode(int multi) {
    profilePowerupsInRun = false;
    ScoreManager::restart();
    ScoreManager::multi = multi;
}

// 1, 2 and 3 pass through; -1, 0 and 4 all give 0, so the result can index the rig and body
// arrays.
int heroForChoice(int chero) {
    return chero >= 1 && chero < kHeroCount ? chero : 0;
}

void openRun(engine::Engine& engine, RunStage& stage, int hero) {
    hero = heroForChoice(hero);
    if (stage.scoreManager) stage.scoreManager->setActive(true);
    for (int i = 0; i < kHeroCount; ++i) {
        if (stage.rigs[i]) stage.rigs[i]->setActive(i == hero);
    }
    if (CameraFollow* follow = stage.follow.get()) {
        // Without a profile the camera cannot read the choice; give it the hero directly.
        follow->player = stage.bodies[static_cast<std::size_t>(hero)];
        // The followed body is set before the camera is switched on. Without a camera the
        // backgrounds are not started either.
        follow->setEnabled(true);
        if (stage.fonas) startBackgrounds(engine, *stage.fonas, follow->gameObject());
    }
}

// The powerups are set before the profile check, so given ones reach the run even without a
// profile. One save then stores both the emptied slots and the new game count.
void countSingleRun(const std::optional<Powerups>& given) {
    useUpPowerups(given);
    UserData* profile = UserData::Instance.get();
    if (!profile) return;
    profile->addGame();
    profile->Save();
}

void beginCountdown(engine::GameObject* ingame, counter* countdown) {
    if (ingame) ingame->setActive(true);
    if (countdown) countdown->setEnabled(true);
}

} // namespace game
