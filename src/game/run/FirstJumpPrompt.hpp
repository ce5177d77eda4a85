#pragma once

#include "engine/core/Component.hpp"

namespace game {

class RunStage;

/// Tells a new player what to do: shows `prompt` ("HOLD TO FLY", and that thrust follows the nose) from the
/// end of the countdown, on the ramp already, until the player first presses, and again whenever the hero
/// lies still with a full bar and nobody presses. It sits on an object that stays active through the run and
/// reads the jump from the run's stage. The rest hint for a nearly empty bar is the controller's own
/// `holder`; this is a separate panel.
class FirstJumpPrompt : public engine::Component {
public:
    engine::Ref<engine::GameObject> prompt;

    /// Slower than this, the hero counts as lying still (the rest hint's threshold).
    static constexpr float kStillSpeed = 0.2f;

protected:
    void update() override;

private:
    engine::Ref<RunStage> stage_; ///< looked up once, again only after a scene rebuild
    bool pressedOnce_ = false;
};

} // namespace game
