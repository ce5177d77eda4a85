#pragma once

#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace sandbox {

class TriggerCounter;

/// The sandbox's physics objects that its looks and interface follow.
struct SandboxBodies {
    engine::GameObject* ragdoll = nullptr;
    engine::GameObject* torso = nullptr;
    std::vector<TriggerCounter*> gates;
};

/// Gives the sandbox its looks: a following camera over a sky, scrolling hills and clouds, painted body
/// parts, ground and hoops, smoke behind the ragdoll, and a small interface (title, live readout, a smoke
/// slider and a puff button). Call after the physics objects exist.
void dressSandbox(engine::Engine& engine, const SandboxBodies& bodies);

} // namespace sandbox
