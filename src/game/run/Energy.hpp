#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Slider;
}

namespace game {

/// The hero's energy for the run, 0..100: thrust burns it, rims refill it, a new turn fills it. Every value
/// written is clamped into that range. The HUD's bar (`view`) only shows it.
class Energy : public engine::Component {
public:
    static constexpr float kFull = 100.0f;

    /// Shows the energy (optional).
    engine::Ref<engine::Slider> view;

    float value() const { return value_; }
    void setValue(float v);

private:
    float value_ = kFull;
};

} // namespace game
