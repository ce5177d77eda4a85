// Keeps the shop's powerup row out of reach in the two-player modes.
#pragma once

#include "engine/core/Component.hpp"

#include <functional>

namespace engine {
class CanvasGroup;
class GameObject;
class ScrollRect;
} // namespace engine

namespace game {

/// Keeps the lower part of the shop (the powerups) out of reach in the two-player modes, which use none,
/// for the pointer and the keys alike, and in single player shows the cue that more lies below while it
/// does.
class scrollStatus : public engine::Component {
public:
    /// The highest the two-player modes may scroll down to (1 is the top).
    static constexpr float kTwoPlayerFloor = 0.86f;
    /// Hidden below by more than this (canvas units), the cue shows.
    static constexpr float kCueFrom = 24.0f;
    /// Scrolled further down than this (1 is the top), the cue has done its work.
    static constexpr float kCueUntil = 0.95f;

    engine::Ref<engine::ScrollRect> scroll;
    /// Its widgets take no input in the two-player modes (optional).
    engine::Ref<engine::CanvasGroup> powerups;
    /// Shown while single-player powerups lie below the view (optional).
    engine::Ref<engine::GameObject> moreBelow;
    /// Tells whether the game is in a two-player mode (optional: without it, single player).
    std::function<bool()> twoPlayer;

    /// The scroll view moved: below the floor in a two-player mode it stops there.
    void changedVal();

protected:
    /// The scroll view reports no changes of its own, so its position is watched here.
    void lateUpdate() override;

private:
    bool single() const { return !twoPlayer || !twoPlayer(); }

    float last_ = -1.0f;
};

} // namespace game
