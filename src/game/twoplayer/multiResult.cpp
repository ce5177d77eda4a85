/*
 * Fills the results table from ScoreManager's static match record each time the component is
 * enabled, and keeps no scores of its own. The turn counter decides which jumps are shown, the
 * mode decides whether the totals are duel wins or summed metres, and the small helpers skip unset
 * widgets.
 */
#include "game/twoplayer/multiResult.hpp"

#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"

namespace game {

namespace {

using SM = ScoreManager;

std::string metres(int m) {
    return std::to_string(m) + "m";
}

void set(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// The strictly greater side turns green; a tie colours nothing.
void highlight(int a, const engine::Ref<engine::Text>& textA, int b, const engine::Ref<engine::Text>& textB,
               engine::Color green) {
    if (a > b && textA) textA->setColor(green);
    if (b > a && textB) textB->setColor(green);
}

} // namespace

std::string multiResult::verdict(int p1, int p2) {
    if (p1 > p2) return "PLAYER1   WON!";
    if (p1 == p2) return "DRAW!";
    return "PLAYER2   WON!";
}

std::string multiResult::wins(int count) {
    return std::to_string(count) + (count == 1 ? " win" : " wins");
}

void multiResult::onEnable() {
    // Must come before the highlight calls, which take the colour by value.
    greenC = engine::Color::rgb(153, 204, 51, 255);
    const int t = SM::multiTurns;
    // A jump shows once the turn after it has been reached; player 2's last once the match is over.
    set(jump11, t >= 1 ? metres(SM::jump11) : "-");
    set(jump21, t >= 3 ? metres(SM::jump21) : "-");
    set(jump12, t >= 4 ? metres(SM::jump12) : "-");
    set(jump22, t >= 5 ? metres(SM::jump22) : "-");
    set(jump13, t >= 6 ? metres(SM::jump13) : "-");
    set(jump23, t == 6 ? metres(SM::jump23) : "-");

    highlight(SM::jump11, jump11, SM::jump21, jump21, greenC);
    highlight(SM::jump12, jump12, SM::jump22, jump22, greenC);
    highlight(SM::jump13, jump13, SM::jump23, jump23, greenC);

    // Summed in either mode, but mode 1 shows and judges by the win counts instead.
    const int sum1 = SM::jump11 + SM::jump12 + SM::jump13;
    const int sum2 = SM::jump21 + SM::jump22 + SM::jump23;
    if (SM::multi == 2) {
        set(total1, metres(sum1));
        set(total2, metres(sum2));
        highlight(sum1, total1, sum2, total2, greenC);
    } else if (SM::multi == 1) {
        set(total1, wins(SM::win1));
        set(total2, wins(SM::win2));
        highlight(SM::win1, total1, SM::win2, total2, greenC);
    }
    // The modes can disagree: wins of 2 and 1 give player 1 the match in mode 1, while sums of 110
    // and 170 give it to player 2 otherwise. Before turn 6 the status text is left as it was.
    if (t == 6) set(status, SM::multi == 1 ? verdict(SM::win1, SM::win2) : verdict(sum1, sum2));
}

} // namespace game
