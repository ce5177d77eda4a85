#pragma once

#include "engine/core/Component.hpp"

namespace scenes {

/// Starts a single-player jump as soon as the game scene exists, standing in for the menus that lead there:
/// selects single-player mode, picks the hero (`hero`, or the profile's choice), shows the world's hero and
/// the in-run overlay, lets the camera follow and starts the countdown. Sits on an object created after the
/// profile's, so the profile is loaded when it wakes.
class DirectStart : public engine::Component {
public:
    /// Hero kind 0..3, or anything else for the profile's `chero`.
    int hero = -1;

protected:
    void awake() override;
};

} // namespace scenes
