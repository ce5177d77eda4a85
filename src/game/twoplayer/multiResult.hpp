// The two-player results table.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// The two-player results table: each time it opens, shows the jumps made so far (a "-" for those still to
/// come), the totals (duels won in trial, metres in marathon), the better side of each pair and total in
/// green, and after the sixth jump the verdict. Colours are only ever set to green, never back.
class multiResult : public engine::Component {
public:
    // Player 1's and player 2's three jumps, the totals and the verdict (scene data).
    engine::Ref<engine::Text> jump11, jump12, jump13;
    engine::Ref<engine::Text> jump21, jump22, jump23;
    engine::Ref<engine::Text> total1, total2;
    engine::Ref<engine::Text> status;

    /// "PLAYER1   WON!", "DRAW!" or "PLAYER2   WON!" as `p1` compares with `p2`.
    static std::string verdict(int p1, int p2);
    /// "1 win", "0 wins", "3 wins".
    static std::string wins(int count);

protected:
    void onEnable() override;

private:
    /// The highlight colour, set each time the table fills.
    engine::Color greenC;
};

} // namespace game
