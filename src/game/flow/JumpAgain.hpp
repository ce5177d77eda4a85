#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// On the end panel that the hero controller shows when the jump is over: opens the panel as a screen of its
/// own, lists the jump's results and, after a moment (and never for the press that was still held), reloads
/// the game scene on any key, click or touch: back to the menu, or straight into a new jump when the scene
/// starts one directly.
class JumpAgain : public engine::Component {
public:
    engine::Ref<engine::Text> results;

    /// The results as the panel lists them.
    static std::string summaryText();

    static constexpr float kGraceSeconds = 0.8f;

protected:
    void onEnable() override;
    void update() override;

};

} // namespace game
