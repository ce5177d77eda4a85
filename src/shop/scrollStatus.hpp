#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class ScrollRect;
}

namespace game {

/// Keeps the lower part of the shop (the powerups) out of reach in the two-player modes, which use none.
class scrollStatus : public engine::Component {
public:
    /// The highest the two-player modes may scroll down to (1 is the top).
    static constexpr float kTwoPlayerFloor = 0.86f;

    engine::Ref<engine::ScrollRect> scroll;

    /// The scroll view moved: below the floor in a two-player mode it stops there.
    void changedVal();

protected:
    /// The scroll view reports no changes of its own, so its position is watched here.
    void lateUpdate() override;

private:
    float last_ = -1.0f;
};

} // namespace game
