#pragma once

namespace game {

/// The hero's time off the ground: it counts while the hero flies, and each landing hands over the flight
/// that just ended.
class Airtime {
public:
    void tick(float dt) {
        if (flying_) seconds_ += dt;
    }
    /// Back on the ground: the seconds of the flight just ended; the count starts again from 0.
    float land() {
        const float flight = seconds_;
        seconds_ = 0.0f;
        flying_ = false;
        return flight;
    }
    void takeOff() { flying_ = true; }

    bool flying() const { return flying_; }
    float seconds() const { return seconds_; }

private:
    float seconds_ = 0.0f;
    /// A jump starts in the air as far as the count goes: the ramp is no ground.
    bool flying_ = true;
};

} // namespace game
