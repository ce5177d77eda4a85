#pragma once

#include "game/replay/GhostTrack.hpp"
#include "game/tables/PowerupLevels.hpp"
#include "game/tables/SceneIndex.hpp"

#include <functional>
#include <optional>

namespace engine {
class Engine;
}

namespace scenes {

using game::kBootScene;
using game::kGameScene;

/// How the game scene starts.
struct LaunchOptions {
    /// Start a single-player jump as soon as the game scene is built (the menus, the play button and the
    /// challenge panel's tap taken as given, the countdown running), and again at every reload; otherwise
    /// the scene opens at the menu.
    bool directStart = true;
    /// Hero kind 0..3 for the jump; anything else keeps the profile's choice.
    int hero = -1;
    /// Powerup counts for the jump; without them the jump uses up the profile's, as the play button does.
    std::optional<game::Powerups> powerups;
    /// The ghost's track for the hero being flown, asked whenever a single-player countdown begins; empty, or
    /// giving none: no ghost.
    std::function<std::optional<game::GhostTrack>(int hero)> ghostTrack{};
};

/// Registers the boot scene (0) and the game scene (1), and lets the platform services deliver their
/// completions once a frame. Once per engine. The game scene starts every time with `launch`, so a
/// restarted jump starts the same way.
void registerScenes(engine::Engine& engine, const LaunchOptions& launch = {});

/// Builds the game scene: profile, reporter, sounds, camera and backgrounds, the launch site, the endless
/// ground, the four hero rigs, the best jump's ghost, the run state with the pickup spawners, the in-run
/// overlay and the event system; then either the direct start or the menus with the world hidden.
void buildGameScene(engine::Engine& engine, const LaunchOptions& launch);

} // namespace scenes
