#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// On a node with one child per hero kind 0..3: each time it is shown, only the child of the profile's
/// chosen hero is active (out-of-range choices show the giraffe, as the run does).
class ChosenHeroView : public engine::Component {
protected:
    void onEnable() override;
};

} // namespace game
