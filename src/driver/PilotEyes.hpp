#pragma once

#include "driver/AutoPilot.hpp"
#include "game/ObjectNames.hpp"

#include <memory>
#include <optional>

namespace engine {
class Engine;
}

namespace game {
class GroundStreamer;
class RunStage;
} // namespace game

namespace driver {

/// What the bot sees of the jump on a stage over `ground` (null: flat at the hero's height); nothing when no
/// hero is being flown.
std::optional<PilotView> lookAt(const game::RunStage& stage, const game::GroundStreamer* ground);

/// The panels and windows that wait for a tap before a jump or a turn and after a run or a match; the bot
/// taps through them.
inline constexpr const char* kTapPanels[] = {game::names::kChallengePanel, game::names::kTurnPanel,
                                             game::names::kEndWindow, game::names::kMatchResult};

/// The bot, watching whatever game scene the engine runs (it finds the new stage after a reload).
std::unique_ptr<AutoPilot> makeAutoPilot(engine::Engine& engine);

} // namespace driver
