#pragma once

#include "game/replay/Replay.hpp"
#include "game/tables/PowerupLevels.hpp"

#include <optional>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

class RunStage;
class counter;

/// What a mode button does to the run record: zeroes it (`ScoreManager::restart`) and selects the mode,
/// 0 single player, 1 two-player trial, 2 two-player marathon.
void selectMode(int multi);

/// The hero the play button flies for the profile's choice: 1 rhino, 2 pug, 3 croco, anything else the
/// giraffe.
int heroForChoice(int chero);

/// What a run is started with.
struct RunPlan {
    /// `ScoreManager::multi` as the mode button set it: 0 single player, 1 trial, 2 marathon.
    int mode = 0;
    /// The hero kind flown (out of range: the giraffe); it becomes the run's hero, never the profile's.
    int hero = 0;
    /// Single player: powerup counts in place of the profile's, which then stay as they are.
    std::optional<Powerups> powerups;
    /// The panel that opens with the run (challenges or the turn), or null to start the countdown at once.
    engine::GameObject* panel = nullptr;
};

/// Tells the replay recorder that a single-player run starts (`how`): the first thing a start does, before
/// its click sound draws a pitch, so that a replay takes up the clock where the start did.
void recordRunStart(int mode, ReplayStart how);

/// The one start of a run, for the play button and a direct start alike: the world shown with `plan.hero`'s rig and no other, the camera following it with the mode's
/// coefficients, the in-run backgrounds started, the game counted; in two-player mode no coins; in single
/// player the powerups moved into the run and the profile saved; then `plan.panel` opens, or the in-run HUD
/// and the countdown start at once. The record itself is the mode button's (`selectMode`).
void startRun(engine::Engine& engine, RunStage& stage, const RunPlan& plan);

/// The part of `startRun` that puts the hero on the stage: switches on the run state, activates `hero`'s rig
/// (out-of-range kinds: the giraffe) and no other, has the camera follow it and starts the in-run
/// backgrounds.
void openRun(engine::Engine& engine, RunStage& stage, int hero);

/// Copies the powerups into the run: the profile's, which are used up (set to 0, not saved), or `given` in
/// their place.
void useUpPowerups(const std::optional<Powerups>& given = std::nullopt);

/// Gives the run's powerups back to the profile and saves it, when they are the profile's own that
/// `useUpPowerups` used up since the last `selectMode` (none in a two-player match, none that were given):
/// a restarted game then gets the same ones again and they are used up once. Only once per start.
void givePowerupsBack();

/// A two-player run has no coins: switches off every `AddCoins`, then every `AddCoinsLast` on `scoreManager`.
void stopCoins(engine::GameObject& scoreManager);

/// What the run start does to the backgrounds: hides the menu background, shows `fonas`, switches on the
/// camera's `FonasFollow`, then every `OffsetChange`, `VerticalParallax` and `CloudsOffsetChange` on `fonas`
/// and its active descendants.
void startBackgrounds(engine::Engine& engine, engine::GameObject& fonas, engine::GameObject& camera);

/// What dismissing the panel that opens with a run does: opens the in-run HUD and starts the countdown.
void beginCountdown(engine::GameObject* ingame, counter* countdown);

} // namespace game
