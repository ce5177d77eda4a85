#pragma once

#include "driver/AutoPilot.hpp"
#include "game/ObjectNames.hpp"
#include "game/world/Terrain.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Engine;
}

namespace game {
class GroundStreamer;
class RunStage;
} // namespace game

namespace driver {

/// What the bot keeps between looks at one stage: the hills of the chunk under the hero and the rig's depth
/// change only with the chunk and the hero, and working them out every frame cost more than the rest.
struct PilotMemo {
    const game::Terrain* terrain = nullptr;
    int chunk = 0;
    std::vector<game::HillShape> hills;
    int heroKind = -1;
    float rigDepth = 0.0f;
};

/// What the bot sees of the jump on a stage over `ground` (null: flat at the hero's height); nothing when no
/// hero is being flown. `memo` belongs to this stage.
std::optional<PilotView> lookAt(const game::RunStage& stage, const game::GroundStreamer* ground,
                                PilotMemo& memo);

/// The panels and windows that wait for a tap before a jump or a turn and after a run or a match; the bot
/// taps through them.
inline constexpr const char* kTapPanels[] = {game::names::kChallengePanel, game::names::kTurnPanel,
                                             game::names::kEndWindow, game::names::kMatchResult};

/// The bot, watching whatever game scene the engine runs (it finds the new stage after a reload).
std::unique_ptr<AutoPilot> makeAutoPilot(engine::Engine& engine);

} // namespace driver
