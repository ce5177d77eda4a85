#pragma once

#include "engine/core/Component.hpp"

#include <string>

namespace game {

/// On the altitude readout's label: shows the hero's current height.
class UpdateMeter : public engine::Component {
public:
    /// Height with two decimals and "m", e.g. "12.50m".
    static std::string format(float metres);

protected:
    void update() override;
};

} // namespace game
