#pragma once

#include "scenes/pickups/HeroBodies.hpp"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace scenes {

/// Registers the pickup templates: the coin sets of the pickup tables (coins tagged "coin" with a disabled
/// magnet pull and a "magnetCol" reach), the boost pickup tagged "boost" and the rim tagged "ring" with its
/// two side triggers.
void registerPickupPrefabs(engine::Engine& engine);

/// The coin spawners (`AddCoins`, `AddCoinsLast`) with their scene values, on the run-state object that the
/// run start activates (and whose coin spawners a two-player start switches off).
void addCoinSpawners(engine::GameObject& runState, const HeroBodies& heroes);

/// The boost and rim spawners (`AddBoost`, `AddRing`) with their scene values, on the object tagged "ScoreM".
/// It should first become active when the run starts: the spawners pick the profile's hero then.
void addSlotSpawners(engine::GameObject& scoreM, const HeroBodies& heroes);

} // namespace scenes
