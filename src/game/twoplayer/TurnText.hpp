#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// On the two-player turn panel: each time it opens, says whose turn it is and which of their three jumps,
/// and before the first jump the rules of the mode.
class TurnText : public engine::Component {
public:
    /// "PLAYER 1 TURN" or "PLAYER 2 TURN".
    engine::Ref<engine::Text> turn;
    /// "2 OF 3 JUMPS".
    engine::Ref<engine::Text> kelintas;
    /// The rules, shown on the first turn only.
    engine::Ref<engine::Text> aprasymas;
    engine::Ref<engine::Image> fonas;
    /// The background on the first turn and on every later one (`not` is taken by the language).
    engine::Sprite first;
    engine::Sprite not_;

    static std::string whoseTurn(int multiTurns);
    static std::string whichJump(int multiTurns);
    /// The rules line for mode `multi` on turn `multiTurns`.
    static std::string rules(int multiTurns, int multi);

protected:
    void onEnable() override;
};

} // namespace game
