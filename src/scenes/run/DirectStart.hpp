#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/tables/PowerupLevels.hpp"

#include <optional>

namespace game {
class RunStage;
}

namespace scenes {

/// Starts a single-player jump as soon as the game scene exists, standing in for the menus that lead there:
/// the single-player button (`game::selectMode`), the play button (`game::startRun`, with the hero `hero`
/// or the profile's choice, and `powerups` in place of the profile's when given), its "Go:Single" report,
/// and the challenge panel's tap (the countdown starts at once). Sits on the scene's last object, so
/// everything else has woken when it does. An asked-for hero is flown without becoming the player's choice.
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
};

} // namespace scenes
