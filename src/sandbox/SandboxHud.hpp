#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "sandbox/TriggerCounter.hpp"

#include <vector>

namespace engine {
class Text;
}

namespace sandbox {

/// Writes where the ragdoll is and how many hoops it has flown through.
class SandboxHud : public engine::Component {
public:
    engine::Ref<engine::Text> readout;
    engine::Ref<engine::GameObject> torso;
    std::vector<engine::Ref<TriggerCounter>> gates;

protected:
    void update() override;
};

} // namespace sandbox
