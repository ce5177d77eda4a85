#pragma once

namespace engine {
class Engine;
}

namespace scenes {

constexpr int kBootScene = 0;
constexpr int kGameScene = 1;

/// How the game scene starts a jump while the menus do not exist yet.
struct LaunchOptions {
    /// Start a single-player jump as soon as the game scene is built (the challenge panel's tap taken as
    /// given, the countdown running).
    bool directStart = true;
    /// Hero kind 0..3 for the jump; anything else keeps the profile's choice.
    int hero = -1;
};

/// Read whenever the game scene is built, so a restarted jump starts the same way.
LaunchOptions& launchOptions();

/// Registers the boot scene (0) and the game scene (1).
void registerScenes(engine::Engine& engine);

/// Builds the game scene: profile, sounds, camera and sky, the launch site, the endless ground, the four hero
/// rigs and the in-run overlay.
void buildGameScene(engine::Engine& engine);

} // namespace scenes
