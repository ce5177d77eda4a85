#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Modal;
}

namespace game {

class RunStage;

/// Pauses a jump. Escape, B or P on the jump's screens, or the window losing its focus, stop game time (physics, the countdown,
/// timers, step sequences), hold the sound effects where they are and open the pause panel; Escape or P
/// again, or its Resume button, carry on exactly where the jump stood. Restart leaves the jump and starts
/// the same mode again from a fresh scene, a new game with the powerups this one took (the single-player
/// challenges live in the profile, so they stay); Menu reloads the game scene, which abandons the jump with
/// no totals and no rewards.
///
/// It runs while the engine is paused, on an object that stays active; a jump is under way while the run's
/// world is shown and its end panel is not.
class PauseControl : public engine::Component {
public:
    engine::Ref<RunStage> stage;
    /// The pause panel, closed while the jump runs.
    engine::Ref<engine::Modal> panel;

    void pause();
    void resume();
    /// Escape or B on the jump's own screens (the HUD, the challenge and turn panels): pauses a jump under
    /// way.
    void backPressed();
    /// The panel's buttons: each clicks first.
    void resumePressed();
    void restart();
    void toMenu();
    /// Whether this pause holds the game; something else (an ad screen) may have stopped it too.
    bool paused() const;
    bool jumpUnderWay() const;

    /// The mode (`ScoreManager::multi`) that the next scene starts again at once, or -1: set by `restart`,
    /// taken by the next scene's `PauseControl` when it starts.
    inline static int restartMode = -1;
    /// Whether the buttons being pressed now are a restart's, not a player's.
    static bool startingAgain() { return startingAgain_; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;

private:
    /// Keeps in `carried_` only what has been held all along since the pause began.
    void keepHeldThrough();
    /// Presses the menu's buttons for `mode` and then Play, as a player would.
    void startAgain(int mode);
    void leaveJump();

    /// Held when the pause began and not let go since: given back to gameplay on resuming, so a thrust
    /// held through the pause goes on as it would have.
    engine::InputState carried_;
    inline static bool startingAgain_ = false;
    bool holding_ = false;
};

} // namespace game
