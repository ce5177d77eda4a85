#pragma once

#include "engine/core/Engine.hpp"

#include <string>

namespace sandbox {

/// The ragdoll's body, which the summary and the camera follow.
inline constexpr char kTorso[] = "torso";

/// A test bed for the engine: a jointed ragdoll of boxes, its body named `kTorso`, falls onto a hilly chain
/// ground through a few triggers.
void buildSandbox(engine::Engine& engine);

/// One JSON line about a sandbox run: frames, simulated seconds, trigger counts, final position.
std::string sandboxSummary(engine::Engine& engine);

/// Ground height of the sandbox's hills at x.
float sandboxGroundHeight(float x);

} // namespace sandbox
