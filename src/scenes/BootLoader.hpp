#pragma once

#include "engine/core/Component.hpp"

namespace scenes {

/// The boot scene's only job for now: open the game scene as soon as it runs.
class BootLoader : public engine::Component {
protected:
    void start() override;
};

/// Builds the boot scene (index 0).
void buildBootScene(engine::Engine& engine);

} // namespace scenes
