#include "game/flow/PauseControl.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "game/ObjectNames.hpp"
#include "game/flow/RunStart.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/tables/SceneIndex.hpp"
#include "ui/Sounds.hpp"

#include <algorithm>
#include <array>

namespace game {

namespace {

void pressShown(engine::Engine& engine, const char* name) {
    engine::GameObject* o = engine.find(name);
    if (auto* button = o ? o->getComponent<engine::Button>() : nullptr) button->press();
}

} // namespace

void PauseControl::awake() {
    setRunsWhilePaused(true);
}

void PauseControl::start() {
    const int mode = restartMode;
    restartMode = -1;
    if (mode >= 0) startAgain(mode);
}

void PauseControl::startAgain(int mode) {
    // A direct start has no menu: its reload alone starts the jump again.
    constexpr std::array<const char*, 3> kModeButtons{names::kSingle, names::kTrial, names::kMarathon};
    if (mode >= static_cast<int>(kModeButtons.size())) return;
    startingAgain_ = true;
    pressShown(engine(), kModeButtons[static_cast<std::size_t>(mode)]);
    pressShown(engine(), names::kPlay);
    startingAgain_ = false;
}

bool PauseControl::paused() const {
    return holding_;
}

bool PauseControl::jumpUnderWay() const {
    const RunStage* s = stage.get();
    return s && s->gameObject().activeInHierarchy() && !s->jumpOver();
}

void PauseControl::keepHeldThrough() {
    const engine::InputState& now = engine().input().current();
    for (std::size_t b = 0; b < carried_.mouseHeld.size(); ++b)
        carried_.mouseHeld[b] = carried_.mouseHeld[b] && now.mouseHeld[b] && !now.mousePressed[b];
    for (std::size_t k = 0; k < carried_.keyHeld.size(); ++k)
        carried_.keyHeld[k] = carried_.keyHeld[k] && now.keyHeld[k] && !now.keyPressed[k];
    std::erase_if(carried_.touches, [&](const engine::Touch& t) {
        return std::none_of(now.touches.begin(), now.touches.end(), [&](const engine::Touch& n) {
            return n.fingerId == t.fingerId && n.phase != engine::TouchPhase::Began &&
                   n.phase != engine::TouchPhase::Ended && n.phase != engine::TouchPhase::Canceled;
        });
    });
}

void PauseControl::update() {
    if (paused()) keepHeldThrough();
    // Escape is the Back of the screen on top (the HUD's pauses, the panel's resumes); P does the same from
    // the jump's own screens only, never from under a dialog.
    const engine::Input& input = engine().input();
    if (!input.keyDown(engine::Key::P) || input.keyTaken(engine::Key::P)) return;
    const engine::ScreenStack* screens = engine::ScreenStack::find(engine());
    const engine::UiScreen* top = screens ? screens->top() : nullptr;
    engine::Modal* own = panel.get();
    if (paused()) {
        if (!top || top == own) resume();
    } else if (!top || top->layer == engine::UiScreen::Layer::Page) {
        backPressed();
    }
}

void PauseControl::backPressed() {
    if (jumpUnderWay()) pause();
}

void PauseControl::onApplicationPause(bool pausedNow) {
    // Coming back leaves the panel up: the player resumes when ready. Switched off (a replay), it pauses
    // nothing.
    if (pausedNow && enabled() && jumpUnderWay()) pause();
}

void PauseControl::pause() {
    // Already stopped by something else (an ad screen), which lets go of it itself.
    if (paused() || engine().paused()) return;
    holding_ = true;
    engine().setPaused(true);
    carried_ = engine().input().current();
    engine::Mixer::active().holdEffects(true);
    if (engine::Modal* m = panel.get()) m->open();
}

void PauseControl::resume() {
    if (!paused()) return;
    holding_ = false;
    if (engine::Modal* m = panel.get()) m->close();
    keepHeldThrough();
    engine().input().giveBack(carried_);
    engine::Mixer::active().holdEffects(false);
    engine().setPaused(false);
}

void PauseControl::resumePressed() {
    Sounds::PlayClick();
    resume();
}

void PauseControl::leaveJump() {
    resume();
    engine().loadScene(kGameScene);
}

void PauseControl::restart() {
    Sounds::PlayClick();
    restartMode = ScoreManager::multi;
    // The new game starts with the powerups this one took, and they are used up once.
    givePowerupsBack();
    leaveJump();
}

void PauseControl::toMenu() {
    Sounds::PlayClick();
    leaveJump();
}

void PauseControl::onDisable() {
    // Whatever takes this object away must not leave the game frozen.
    if (paused()) resume();
}

} // namespace game
