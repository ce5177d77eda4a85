#pragma once

#include "engine/core/Component.hpp"

namespace scenes {

/// Starts a single-player jump as soon as the game scene exists, standing in for the menus that lead there:
/// selects single-player mode, picks the hero (`hero`, or the profile's choice), shows the world's hero and
/// the in-run overlay, lets the camera follow and starts the countdown. Sits on an object created after the
/// profile's, so the profile is loaded when it wakes.
///
/// An asked-for hero is flown without becoming the player's choice: the profile's `chero` shows it only
/// while the run's components pick their hero (their first frame) and then gets its old value back, so a
/// later save keeps the hero the player chose (and owns).
class DirectStart : public engine::Component {
public:
    /// Hero kind 0..3, or anything else for the profile's `chero`.
    int hero = -1;

protected:
    void awake() override;
    void lateUpdate() override;

private:
    int savedChoice_ = 0;
    bool restoreChoice_ = false;
};

} // namespace scenes
