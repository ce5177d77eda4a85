/*
 * Turns the static run record into the end panel's text when the panel is enabled, then polls for
 * a fresh press each frame and loads the game scene on one. The panel has to be opened on the
 * engine's screen stack first, because the same stack later decides whether its presses count yet.
 */
#include "game/flow/JumpAgain.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/SceneIndex.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace game {

namespace {

bool anyPress(const engine::Input& input) {
    for (int b = 0; b < 3; ++b) {
        if (input.freeMouseDown(b)) return true;
    }
    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
        if (input.freeKeyDown(static_cast<engine::Key>(k))) return true;
    }
    const std::vector<engine::Touch> touches = input.freeTouches();
    return std::any_of(touches.begin(), touches.end(),
                       [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
}

} // namespace

std::string JumpAgain::summaryText() {
    char buf[256];
    // One decimal is rounded, not cut: a height of 12.37 reads 12.4m. Text beyond 255 characters
    // would be dropped.
    std::snprintf(
        buf, sizeof buf,
        "DISTANCE %dm    HEIGHT %.1fm\nFLIPS %d FRONT  %d BACK    HITS %d\nCOINS %d    LONGEST AIR %.1fs",
        ScoreManager::distance, static_cast<double>(ScoreManager::altitude), ScoreManager::frontflips,
        ScoreManager::backflips, ScoreManager::hits, ScoreManager::coins,
        static_cast<double>(ScoreManager::longestair));
    return buf;
}

void JumpAgain::onEnable() {
    if (results) results->setText(summaryText());
    // The panel is a screen of its own over the in-run HUD (its builder says how long it waits).
    engine::ScreenStack::of(engine()).open(gameObject());
}

void JumpAgain::update() {
    const engine::ScreenStack* stack = engine::ScreenStack::find(engine());
    // With no stack to hold presses back, the check is skipped and a press counts at once.
    if (stack && !stack->takesPresses(gameObject())) return;
    if (anyPress(engine().input())) engine().loadScene(kGameScene);
}

} // namespace game
