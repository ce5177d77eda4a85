#pragma once

#include "engine/core/Component.hpp"
#include "scenes/GameScene.hpp"

#include <optional>

namespace scenes {

class RunStage;

/// Starts a single-player jump as soon as the game scene exists, standing in for the menus that lead there.
/// It does what the play button does for one player: selects single-player mode, picks the hero (`hero`, or
/// the profile's choice), switches on the run's spawners, the camera and the scrolling backgrounds, counts
/// the game, moves the bought powerups from the profile into the run (or takes `powerups` instead, leaving
/// the profile's own), saves the profile, reports "Go:Single" and starts the countdown, the challenge
/// panel's tap taken as given. Sits on the scene's last object, so everything else has woken when it does.
///
/// An asked-for hero is flown without becoming the player's choice: the profile's `chero` shows it only
/// while the run's components pick their hero (their first frame) and then gets its old value back, so a
/// later save keeps the hero the player chose (and owns).
class DirectStart : public engine::Component {
public:
    engine::Ref<RunStage> stage;
    /// Hero kind 0..3, or anything else for the profile's `chero`.
    int hero = -1;
    /// Powerup counts for this jump in place of the profile's.
    std::optional<Powerups> powerups;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    /// Fills the run's powerup copies and counts the game; saves the profile while it still holds the
    /// player's own hero choice.
    void startRunRecord();
    int flownHero();

    int savedChoice_ = 0;
    bool restoreChoice_ = false;
};

} // namespace scenes
