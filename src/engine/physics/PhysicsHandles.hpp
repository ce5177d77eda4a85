#pragma once

/// Opaque handles of the physics objects behind our components. Only the physics sources see what stands
/// behind them, so game code never depends on Box2D.
namespace engine::physics {
struct Body;
struct Fixture;
struct Joint;
/// A trigger collider that no body carries, kept out of Box2D (see StaticTriggers).
struct Trigger;
} // namespace engine::physics
