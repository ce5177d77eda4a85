#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// On the two-player HUD: says during the jump whose turn it is and which of their three jumps, so the
/// players need not remember the turn panel.
class TurnBanner : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    /// "PLAYER 2 TURN - 1 OF 3 JUMPS" for turn 2.
    static std::string text(int multiTurns);

protected:
    void onEnable() override;
    void update() override;

private:
    void show();
    int shown_ = -1;
};

} // namespace game
