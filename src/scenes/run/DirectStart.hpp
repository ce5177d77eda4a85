#pragma once

#include "engine/core/Component.hpp"
#include "game/tables/PowerupLevels.hpp"

#include <optional>

namespace game {
class RunStage;
}

namespace scenes {

/// Starts a single-player jump as soon as the game scene exists, standing in for the menus that lead there:
/// the single-player button (`game::selectMode`), the play button (`game::countSingleRun` and
/// `game::openRun`, with the hero `hero` or the profile's choice, and `powerups` in place of the profile's
/// when given), its "Go:Single" report, and the challenge panel's tap (`game::beginCountdown`). Sits on the
/// scene's last object, so everything else has woken when it does.
///
/// An asked-for hero is flown without becoming the player's choice: the profile's `chero` shows it only
/// while the run's components pick their hero (their first frame) and then gets its old value back, so a
/// later save keeps the hero the player chose (and owns).
class DirectStart : public engine::Component {
public:
    engine::Ref<game::RunStage> stage;
    /// Hero kind 0..3, or anything else for the profile's `chero`.
    int hero = -1;
    /// Powerup counts for this jump in place of the profile's.
    std::optional<game::Powerups> powerups;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    int savedChoice_ = 0;
    bool restoreChoice_ = false;
};

} // namespace scenes
