#pragma once

#include "engine/core/Input.hpp"
#include "engine/core/Ref.hpp"
#include "game/ObjectNames.hpp"

#include <memory>

namespace engine {
class Engine;
}

namespace game {
class RunStage;
}

namespace driver {

class AutoPilot;

/// The menu's mode buttons, by mode: single player, two-player trial, two-player marathon.
inline constexpr const char* kModeButtons[] = {game::names::kSingle, game::names::kTrial,
                                               game::names::kMarathon};

/// The bot through the whole game: in the menus it clicks the mode button and then the play button, as a
/// player would with the mouse; the jumps, the panels and the end screens it leaves to the autopilot.
class MenuPilot : public engine::InputSource {
public:
    /// `mode` indexes `kModeButtons`.
    MenuPilot(engine::Engine& engine, int mode);
    ~MenuPilot() override;
    void poll(engine::InputState& next) override;

private:
    /// Presses the first of the menu buttons it can; false when none is there.
    bool pressMenuButton(engine::InputState& next);

    engine::Engine& engine_;
    int mode_;
    std::unique_ptr<AutoPilot> pilot_;
    engine::Ref<game::RunStage> stage_;
    bool clicking_ = false;
};

} // namespace driver
