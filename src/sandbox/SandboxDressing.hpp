#pragma once

namespace engine {
class Engine;
}

namespace sandbox {

/// Gives the sandbox its looks: a following camera over a sky, scrolling hills and clouds, painted body
/// parts, ground and hoops, smoke behind the ragdoll, and a small interface (title, live readout, a smoke
/// slider and a puff button). Call after the physics objects exist.
void dressSandbox(engine::Engine& engine);

} // namespace sandbox
