#pragma once

namespace game {

/// Decides, frame by frame, when a jump is over: the hero has stopped with the bar empty, or it has lain
/// still with energy left for the rest-end time without a press, so that nobody waits for ever.
class JumpEnd {
public:
    /// What the decision reads of the hero this frame.
    struct Hero {
        /// It has a body, and the body is no longer kinematic.
        bool flying = false;
        bool onRamp = false;
        /// The start countdown is still running.
        bool countingDown = false;
        float speed = 0.0f;
        float energy = 0.0f;
        bool pressing = false;
    };
    enum class Verdict { Going, Spent, Rested };

    /// Slower than this, the hero lies still.
    static constexpr float kStillSpeed = 0.2f;

    /// The verdict for this frame, `dt` seconds after the last; `restEnd` is the wait before a rested end.
    /// A spent hero ends at once and leaves the rest count as it was.
    Verdict update(const Hero& hero, float restEnd, float dt);

    /// The hero lies still with energy left and nobody presses: the countdown shows.
    bool waiting() const { return waiting_; }
    /// Seconds the hero has waited so far (0 while it moves or is pressed).
    float restingFor() const { return resting_; }
    /// Whole seconds left of the wait, at least 1, as the countdown shows them.
    int secondsLeft(float restEnd) const;
    void reset();

private:
    float resting_ = 0.0f;
    bool waiting_ = false;
};

} // namespace game
