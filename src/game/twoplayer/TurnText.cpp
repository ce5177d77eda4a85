/*
 * Turns the shared turn counter into the panel's wording: static helpers map a turn number to
 * player, jump and rules, and onEnable pushes the results into whichever widgets are set.
 */
#include "game/twoplayer/TurnText.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"

namespace game {

std::string TurnText::whoseTurn(int multiTurns) {
    return multiTurns % 2 != 0 ? "PLAYER 1 TURN" : "PLAYER 2 TURN";
}

std::string TurnText::whichJump(int multiTurns) {
    // Halves rounding up, so turns 1 and 2 give jump 1 while turns 5 and 6 give jump 3.
    const int n = multiTurns / 2 + (multiTurns % 2 != 0 ? 1 : 0);
    return std::to_string(n) + " OF 3 JUMPS";
}

std::string TurnText::rules(int multiTurns, int multi) {
    if (multiTurns != 1) return {};
    if (multi == 1) return "Player with longer separate jumps wins.\n Each player has 3 attempts.";
    if (multi == 2) return "Player with higher total distance wins.\n Each player has 3 attempts.";
    return {};
}

void TurnText::onEnable() {
    const int t = ScoreManager::multiTurns;
    if (fonas) fonas->sprite = t == 1 ? first : not_;
    if (aprasymas) aprasymas->setText(rules(t, ScoreManager::multi));
    if (turn) turn->setText(whoseTurn(t));
    if (kelintas) kelintas->setText(whichJump(t));
}

} // namespace game
