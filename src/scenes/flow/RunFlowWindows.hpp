#pragma once

namespace engine {
class GameObject;
}

namespace game {
class enableEndWindow;
}

namespace scenes {

struct RunHud;

/// The windows a run opens and closes with, built hidden under the canvas `parent`: the challenge panel and
/// the turn panel (whose taps start `hud`'s countdown), the end window and the match result window, sharing
/// one set of challenge tables. `transition` (on the end manager) is pointed at them.
struct RunFlowWindows {
    engine::GameObject* challengePanel = nullptr;
    engine::GameObject* turnPanel = nullptr;
};

RunFlowWindows buildRunFlowWindows(engine::GameObject& parent, const RunHud& hud,
                                   game::enableEndWindow& transition);

} // namespace scenes
