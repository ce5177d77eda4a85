#include "scenes/flow/RunFlowWindows.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/UiKit.hpp"
#include "engine/ui/UiScreen.hpp"
#include "game/flow/PlaySingle.hpp"
#include "game/flow/UpdateEnd.hpp"
#include "game/flow/challenges.hpp"
#include "game/flow/enableEndWindow.hpp"
#include "game/flow/setupChallenge.hpp"
#include "game/run/Energy.hpp"
#include "game/twoplayer/PlayMulti.hpp"
#include "scenes/flow/ChallengePanel.hpp"
#include "scenes/flow/EndWindow.hpp"
#include "scenes/hud/RunHud.hpp"
#include "scenes/twoplayer/MatchResult.hpp"
#include "scenes/twoplayer/TurnPanel.hpp"

namespace scenes {

namespace ui = engine::ui;

namespace {

constexpr float kPanelReadSeconds = 0.5f;
constexpr float kResultReadSeconds = 0.8f;
constexpr float kUprightGrow = 1.6f;

void readFirst(engine::GameObject& root, float seconds) {
    auto* own = root.getComponent<engine::UiScreen>();
    (own ? *own : root.addComponent<engine::UiScreen>()).readSeconds = seconds;
}

} // namespace

RunFlowWindows buildRunFlowWindows(engine::GameObject& parent, const RunHud& hud,
                                   game::enableEndWindow& transition) {
    // One set of tables: the panel shows what the end window tests. Off the canvas: it draws nothing.
    auto& tables = parent.engine().createObject("Challenges").addComponent<game::challenges>();

    const ChallengePanel panel = buildChallengePanel(parent);
    panel.setup->ch = tables;
    panel.play->ingame = hud.root;
    panel.play->cnt = hud.countdown;

    const TurnPanel turn = buildTurnPanel(parent);
    turn.play->counter = hud.countdown;

    // Screens that are there to be read wait a moment before a tap closes them, so a press meant for the
    // jump never does.
    readFirst(*panel.root, kPanelReadSeconds);
    readFirst(*turn.root, kPanelReadSeconds);
    const EndWindow end = buildEndWindow(parent);
    end.end->ch = tables;
    const MatchResult result = buildMatchResult(parent);
    readFirst(*end.root, kResultReadSeconds);
    readFirst(*result.root, kResultReadSeconds);

    // Upright, the run's windows grow to the screen's width (the challenge panel and the end window also
    // stack their cards).
    for (engine::GameObject* window : {turn.root.get(), result.root.get()}) {
        if (window) ui::uprightFitWidth(*window, kUprightGrow);
    }

    transition.endWindow = end.root;
    transition.multi = turn.root;
    transition.gameOver = result.root;
    transition.ingame = hud.root;
    transition.bar = hud.bar;
    // The empty bar steps aside while the camera zooms in; the next turn brings it back full.
    if (hud.bar) transition.ex = &hud.bar->gameObject();
    return {panel.root.get(), turn.root.get()};
}

} // namespace scenes
