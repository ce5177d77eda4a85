// The altitude readout of the in-run overlay.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// On the altitude readout's label: shows the hero's current height.
class UpdateMeter : public engine::Component {
public:
    /// Height with two decimals and "m", e.g. "12.50m".
    static std::string format(float metres);

protected:
    void update() override;

private:
    engine::Ref<engine::Text> label_;
    // What the label shows now: formatting the same height again every frame was most of this readout's cost.
    bool written_ = false;
    float shown_ = 0.0f;
};

} // namespace game
