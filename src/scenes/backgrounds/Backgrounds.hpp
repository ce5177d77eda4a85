#pragma once

#include "scenes/pickups/HeroBodies.hpp"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace scenes {

/// Builds both backgrounds and returns the in-run one.
///
/// The in-run background is a root object tagged "Fonas", inactive, whose children are, in order, the far
/// ranges, the near hills, the clouds and the sky; their scrolling components (`OffsetChange` on the first
/// two, `CloudsOffsetChange` on the clouds, `VerticalParallax` on all four) start switched off, as does the
/// `FonasFollow` added to `camera`, which must carry the engine camera. The camera's background colour
/// becomes the high sky's, which the sky layer fades into.
///
/// The menu background is a root object tagged "FonasMenu" in front of the camera, drifting on its own and
/// kept across reloads of the scene by `DontDestroyFonas` (a later copy shows the kept one again and goes).
engine::GameObject& buildBackgrounds(engine::Engine& engine, engine::GameObject& camera,
                                     const HeroBodies& heroes);

} // namespace scenes
