#include "game/twoplayer/TurnBanner.hpp"

#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/twoplayer/TurnText.hpp"

namespace game {

std::string TurnBanner::text(int multiTurns) {
    return TurnText::whoseTurn(multiTurns) + " - " + TurnText::whichJump(multiTurns);
}

void TurnBanner::onEnable() {
    shown_ = -1;
    show();
}

void TurnBanner::update() {
    show();
}

void TurnBanner::show() {
    // The turn moves on between jumps only; the text is set again only then.
    if (!label || shown_ == ScoreManager::multiTurns) return;
    shown_ = ScoreManager::multiTurns;
    label->setText(text(shown_));
}

} // namespace game
