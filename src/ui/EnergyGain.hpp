#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

/// Beside the energy bar: shows how much energy a refill brought ("+7"), so a rim's "GOT MORE ENERGY!" over
/// a bar that is still nearly empty reads as the small gain it is. Gains that follow each other quickly add
/// up in one label.
class EnergyGain : public engine::Component {
public:
    float showSeconds = 1.5f;
    engine::Ref<engine::Slider> bar;
    /// The label; its object is shown while a gain is on display.
    engine::Ref<engine::Text> label;

protected:
    void start() override;
    void update() override;

private:
    float last = 0.0f;
    float gained = 0.0f;
    float shown = 0.0f; // seconds the current gain has been on display
};

} // namespace game
