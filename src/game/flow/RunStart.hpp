#pragma once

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

/// The play button's start of a run, in two halves that it calls in this order (and the direct start in the
/// other, so that the save keeps the player's own hero choice).
///
/// `openRun` switches on the run state, activates `hero`'s rig (out-of-range kinds: the giraffe) and no
/// other, has the camera follow it and starts the in-run backgrounds.
void openRun(engine::Engine& engine, RunStage& stage, int hero);

/// `countSingleRun` is the one-player bookkeeping: counts the game, moves the powerups into the run and
/// saves the profile. The powerups are the profile's, used up, or `given` in their place (the profile keeps
/// its own). Without a profile only the run's copies are set.
void countSingleRun(const std::optional<Powerups>& given = std::nullopt);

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

/// What dismissing the panel that opens with a run does: shows the in-run HUD and starts the countdown.
void beginCountdown(engine::GameObject* ingame, counter* countdown);

} // namespace game
