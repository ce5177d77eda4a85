#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace platform {

/// The house ad screens, each a modal on a canvas of its own above everything else that outlives scene
/// loads, so the game scene may reload under it. Input never reaches the game while one is open, and game
/// time stands still.

/// Names of the screens' buttons, for scripts and the bot: the close button of the interstitial and the
/// rewarded video, and the consent dialog's two answers.
inline constexpr char kHouseAdClose[] = "CloseAd";
inline constexpr char kHouseAdAllow[] = "Allow";
inline constexpr char kHouseAdDeny[] = "Deny";

/// The screens' canvas order, above every canvas of the game.
inline constexpr int kHouseAdCanvasOrder = 1000;

/// Seconds before an interstitial can be closed.
inline constexpr float kInterstitialCloseDelay = 3.0f;
/// Length of the rewarded video's clip; it can be closed when it ends.
inline constexpr float kRewardedVideoSeconds = 6.0f;

/// A full-screen card about one of the game's modes or a tip, the `card`-th of a fixed rotation.
void showHouseInterstitial(engine::Engine& engine, int card, std::function<void()> closed);
/// A short animated clip of a jump with a countdown.
void showHouseRewardedVideo(engine::Engine& engine, std::function<void()> closed);
/// Asks allow or deny; `answered(true)` for allow. Nothing is selected at first: the arrows choose Allow
/// or Deny, Enter or A answers, and Space, Escape or a click beside the buttons answer nothing.
void showHouseConsentDialog(engine::Engine& engine, std::function<void(bool allowed)> answered);

} // namespace platform
