#pragma once

/// Opaque handles of the physics objects behind our components. Only the physics sources see what stands
/// behind them, so game code never depends on Box2D.
namespace engine::physics {
struct Body;
struct Fixture;
struct Joint;
} // namespace engine::physics
