#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace sandbox {

/// Keeps the ragdoll in view: eases towards a point a little ahead of and above the target, never below
/// `minHeight`.
class SandboxCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec2 lead{4.0f, 1.0f};
    float minHeight = 1.5f;
    /// How fast it catches up, per second.
    float stiffness = 4.0f;

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::Vec2 goal() const;
};

} // namespace sandbox
