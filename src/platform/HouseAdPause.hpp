#pragma once

#include "engine/core/Component.hpp"

namespace platform {

/// Stops game time and holds the sound effects while the house ad screen it sits on is open, as the pause
/// does, and lets them go when the screen goes away. A game that was already paused stays as it was.
class HouseAdPause : public engine::Component {
protected:
    void awake() override;
    void onDestroy() override;

private:
    bool holding_ = false;
};

} // namespace platform
