/*
 * Lists the results of a finished jump and reloads the game scene on a fresh press. Enabling the
 * component stamps the time and fills the text from the static run record; the per-frame update
 * then waits out the grace period before it looks for input.
 */
#include "game/flow/JumpAgain.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Text.hpp"
#include "game/flow/SceneIndex.hpp"
#include "game/run/ScoreManager.hpp"

#include <cstdio>

namespace game {

namespace {

// Only presses that begin this frame count, over three mouse buttons, the whole key range and the
// touches, so something merely held down does not.
bool anyPress() {
    using engine::Input;
    for (int b = 0; b < 3; ++b) {
        if (Input::getMouseButtonDown(b)) return true;
    }
    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
        if (Input::getKeyDown(static_cast<engine::Key>(k))) return true;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        if (Input::getTouch(i).phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

} // namespace

std::string JumpAgain::summaryText() {
    char buf[256];
    std::snprintf(
        buf, sizeof buf,
        "DISTANCE %dm    HEIGHT %.1fm\nFLIPS %d FRONT  %d BACK    HITS %d\nCOINS %d    LONGEST AIR %.1fs",
        ScoreManager::distance, static_cast<double>(ScoreManager::altitude), ScoreManager::frontflips,
        ScoreManager::backflips, ScoreManager::hits, ScoreManager::coins,
        static_cast<double>(ScoreManager::longestair));
    return buf;
}

void JumpAgain::onEnable() {
    shownAt_ = engine::Time::time();
    if (results) results->setText(summaryText());
}

void JumpAgain::update() {
    // A press during the grace period is dropped, not remembered: enabled at 10.0 s, the panel
    // ignores one at 10.5 s and takes one at 10.9 s.
    if (engine::Time::time() - shownAt_ < kGraceSeconds || !anyPress()) return;
    engine().loadScene(kGameScene);
}

} // namespace game
