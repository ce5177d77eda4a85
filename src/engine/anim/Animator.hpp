#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How a tween moves between its ends.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

/// Animates its object with named states. A state is a set of tweens on the local position, the local scale
/// and the colour, plus events: callbacks at given moments. States loop or play once (a finished one-shot
/// holds its last pose, or moves on to its `next` state); triggers move between states through a transition
/// table.
///
/// Before a tween starts its property holds the tween's first value, after it ends the last; with several
/// tweens on one property, the latest one that has started rules.
///
/// Colour goes to the colour target: the object's sprite renderer, UI image or UI text when it has one, or
/// whatever `setColorTarget` sets.
///
/// Time is the engine's frame time times `speed`, advanced in `update`.
class Animator : public Component {
public:
    class State {
    public:
        State& position(Vec3 from, Vec3 to, float start, float duration, Ease ease = Ease::Linear);
        State& scale(Vec2 from, Vec2 to, float start, float duration, Ease ease = Ease::Linear);
        State& color(Color from, Color to, float start, float duration, Ease ease = Ease::Linear);
        State& loop(bool on = true);
        /// Seconds; by default the end of the last tween or event.
        State& length(float seconds);
        /// A one-shot state plays this one when it finishes.
        State& next(std::string state);

        const std::string& name() const { return name_; }
        float length() const;
        bool loops() const { return loop_; }

    private:
        friend class Animator;
        enum class Property { Position, Scale, Color };
        struct Tween {
            Property property;
            Color from; // positions and scales keep x, y, z in r, g, b
            Color to;
            float start;
            float duration;
            Ease ease;
        };
        struct Event {
            float time;
            std::function<void()> call;
        };

        explicit State(std::string name) : name_(std::move(name)) {}
        State& add(Property p, Color from, Color to, float start, float duration, Ease ease);

        std::string name_;
        std::vector<Tween> tweens_;
        std::vector<Event> events_;
        std::string next_;
        float length_ = -1.0f;
        bool loop_ = false;
    };

    /// Multiplies the frame time.
    float speed = 1.0f;

    /// A new state (or the existing one of that name). The first state added plays when the animator starts,
    /// unless `play` picked another before.
    State& addState(std::string name);
    State* findState(std::string_view name);
    /// `setTrigger(trigger)` in state `from` moves to `to`; an empty `from` means any state.
    void addTransition(std::string from, std::string trigger, std::string to);
    /// Calls `call` when the state's time reaches `time`, once per pass (every loop for a looping state).
    void addEvent(std::string_view state, float time, std::function<void()> call);
    /// Calls `target.method()` at that moment, unless `target` is gone by then.
    template <class T> void addEvent(std::string_view state, float time, T& target, void (T::*method)()) {
        addEvent(state, time, [ref = Ref<T>(target), method] {
            if (T* t = ref.get()) (t->*method)();
        });
    }

    /// Plays a state from its beginning (also when it is already playing). Unknown names are ignored.
    void play(std::string_view state);
    /// Follows the transition for this trigger out of the current state, if there is one; otherwise nothing.
    void setTrigger(std::string_view trigger);

    /// Empty before anything plays.
    const std::string& currentState() const;
    /// Seconds into the current state (within the last loop for a looping one).
    float stateTime() const { return time_; }
    /// A one-shot state reached its end and has no next state.
    bool finished() const { return finished_; }

    /// Where colour tweens go, in place of the renderer found on the object.
    void setColorTarget(std::function<void(Color)> target) { colorTarget_ = std::move(target); }

protected:
    void start() override;
    void update() override;

private:
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };

    void enter(State* state);
    void advance(float dt);
    void fireEvents(float from, float to);
    void apply();
    void findColorTarget();

    std::vector<std::unique_ptr<State>> states_;
    std::vector<Transition> transitions_;
    State* current_ = nullptr;
    float time_ = 0.0f;
    bool finished_ = false;
    bool fresh_ = true;         // no time has passed in this state yet
    std::uint64_t entries_ = 0; // counts state entries, so an event that switches state stops the pass
    std::function<void(Color)> colorTarget_;
};

} // namespace engine
