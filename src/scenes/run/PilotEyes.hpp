#pragma once

#include "scenes/run/AutoPilot.hpp"

#include <memory>
#include <optional>

namespace engine {
class Engine;
}

namespace scenes {

class RunStage;

/// What the bot sees of the jump on a stage; nothing when no hero is being flown.
std::optional<PilotView> lookAt(const RunStage& stage);

/// The bot, watching whatever game scene the engine runs (it finds the new stage after a reload).
std::unique_ptr<AutoPilot> makeAutoPilot(engine::Engine& engine);

} // namespace scenes
