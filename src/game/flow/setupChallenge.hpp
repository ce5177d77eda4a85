// Fills the challenge panel shown before a single-player run.
#pragma once

#include "engine/core/Component.hpp"
#include "game/flow/challenges.hpp"

namespace game {

/// On the challenge panel: shows the three challenge slots from the profile each time the panel opens, so
/// the player sees what the coming run is tested against. Without a profile or tables it shows nothing new.
class setupChallenge : public engine::Component {
public:
    // Per slot, index slot minus 1 (scene data).
    challenges::TextList titles;
    challenges::TextList descriptions;
    challenges::TextList costs;
    /// The same tables the end window tests against (scene data).
    engine::Ref<challenges> ch;

protected:
    void onEnable() override;
};

} // namespace game
