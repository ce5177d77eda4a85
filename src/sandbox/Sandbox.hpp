#pragma once

#include "engine/core/Engine.hpp"

#include <string>

namespace sandbox {

/// A test bed for the engine: a jointed ragdoll of boxes falls onto a hilly chain ground through a few
/// triggers. The first object named "ragdoll" is its group.
void buildSandbox(engine::Engine& engine);

/// One JSON line about a sandbox run: frames, simulated seconds, trigger counts, final position.
std::string sandboxSummary(engine::Engine& engine);

/// Ground height of the sandbox's hills at x.
float sandboxGroundHeight(float x);

} // namespace sandbox
