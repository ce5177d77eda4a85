/*
 * Plays named states, each a set of timed tweens and events, on an object's transform and colour.
 * update scales the frame time and passes it to advance, which moves through the state and its
 * loops, has fireEvents make the calls that fall due, and has apply write the values for the new
 * time. An event may switch state in the middle of this, so enter raises entries_ and the callers
 * compare it with their saved copy to know when to stop. Transitions and follow-up states are
 * stored as names and looked up when used, so they may be added before the states they name.
 */
#include "engine/anim/Animator.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    // Goes past the target before settling: t = 0.5 gives about 1.09, and t = 1 gives exactly 1.
    case Ease::OutBack: {
        constexpr float c = 1.70158f;
        float u = t - 1.0f;
        return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
    }
    }
    return t;
}

// Positions and scales travel as a Color, so that one Tween type and one lerp serve the three
// properties. Alpha is unused for them.
constexpr Color fromVec(Vec3 v) {
    return {v.x, v.y, v.z, 0.0f};
}
constexpr Vec3 toVec(Color c) {
    return {c.r, c.g, c.b};
}

// Passes through more loops than this in one frame are skipped rather than replayed event by event.
constexpr int kMaxLoopsPerFrame = 8;

} // namespace

// ---- State

Animator::State& Animator::State::add(Property p, Color from, Color to, float start, float duration,
                                      Ease ease) {
    tweens_.push_back({p, from, to, std::max(start, 0.0f), std::max(duration, 0.0f), ease});
    // Kept in order of start, so the latest one that has started is the last match.
    std::stable_sort(tweens_.begin(), tweens_.end(),
                     [](const Tween& a, const Tween& b) { return a.start < b.start; });
    return *this;
}

Animator::State& Animator::State::position(Vec3 from, Vec3 to, float start, float duration, Ease ease) {
    return add(Property::Position, fromVec(from), fromVec(to), start, duration, ease);
}

Animator::State& Animator::State::scale(Vec2 from, Vec2 to, float start, float duration, Ease ease) {
    return add(Property::Scale, fromVec(from), fromVec(to), start, duration, ease);
}

Animator::State& Animator::State::color(Color from, Color to, float start, float duration, Ease ease) {
    return add(Property::Color, from, to, start, duration, ease);
}

Animator::State& Animator::State::loop(bool on) {
    loop_ = on;
    return *this;
}

Animator::State& Animator::State::length(float seconds) {
    length_ = std::max(seconds, 0.0f);
    return *this;
}

Animator::State& Animator::State::next(std::string state) {
    next_ = std::move(state);
    return *this;
}

float Animator::State::length() const {
    // A negative length_ means that none was set, and the end of the last tween or event is used.
    // A tween at 0.5 lasting 1 and an event at 2 give a length of 2.
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    for (const Tween& t : tweens_) end = std::max(end, t.start + t.duration);
    for (const Event& e : events_) end = std::max(end, e.time);
    return end;
}

// ---- Animator

Animator::State& Animator::addState(std::string name) {
    // Adding a name twice returns the existing state, so its tweens and events accumulate. States
    // are held by pointer, which keeps returned references and current_ valid as the list grows.
    if (State* s = findState(name)) return *s;
    states_.push_back(std::unique_ptr<State>(new State(std::move(name))));
    return *states_.back();
}

Animator::State* Animator::findState(std::string_view name) {
    for (auto& s : states_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

void Animator::addTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
}

void Animator::addEvent(std::string_view state, float time, std::function<void()> call) {
    // An empty function is dropped here because calling it later would throw. A valid one creates
    // the state if it does not exist yet.
    if (!call) return;
    addState(std::string(state)).events_.push_back({std::max(time, 0.0f), std::move(call)});
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ ? current_->name_ : none;
}

void Animator::play(std::string_view state) {
    // An unknown name changes nothing, and the current state plays on.
    if (State* s = findState(state)) enter(s);
}

void Animator::setTrigger(std::string_view trigger) {
    for (const Transition& t : transitions_) {
        if (t.trigger != trigger) continue;
        // An empty `from` matches whatever state is current. Transitions are tried in the order
        // they were added and the first match ends the search, so specific ones should be added
        // before general ones.
        if (!t.from.empty() && t.from != currentState()) continue;
        play(t.to);
        return;
    }
}

void Animator::enter(State* state) {
    current_ = state;
    time_ = 0.0f;
    finished_ = false;
    fresh_ = true;
    // Counted rather than comparing current_, because entering the same state again must also be
    // noticed.
    ++entries_;
    // Shows the state's first values at once instead of at the next update.
    apply();
}

void Animator::start() {
    // A state played before start is kept; otherwise the first one added begins.
    if (!current_ && !states_.empty()) enter(states_.front().get());
}

void Animator::update() {
    if (!current_) return;
    advance(Time::deltaTime() * speed);
}

void Animator::advance(float dt) {
    // Written as a negation so that a NaN is refused along with zero and negative steps. Time does
    // not run backwards.
    if (finished_ || !(dt > 0.0f)) return;
    std::uint64_t entry = entries_;
    float length = current_->length();
    // Events at 0 belong to the first frame of a pass.
    float from = fresh_ ? -1.0f : time_;
    float to = time_ + dt;
    fresh_ = false;
    // A looping state of zero length is handled here as well, because the loop below would
    // subtract 0 forever.
    if (!current_->loop_ || length <= 0.0f) {
        bool done = to >= length;
        time_ = std::min(to, length);
        fireEvents(from, time_);
        // An event has entered another state, and going on would mark that new state as finished.
        if (entry != entries_) return;
        apply();
        if (!done) return;
        // Set before play, because enter clears it. If next_ names an unknown state, it stays set
        // and the last values hold.
        finished_ = true;
        if (!current_->next_.empty()) play(current_->next_);
        return;
    }
    int passes = 0;
    // Each turn finishes one pass. With length 1, time 0.8 and a step of 0.5, `to` is 1.3: events
    // after 0.8 up to 1 fire, then `to` becomes 0.3 and events from 0 to 0.3 fire below.
    while (to >= length) {
        if (++passes > kMaxLoopsPerFrame) {
            // With length 1 and `to` at 20.5, eight passes are replayed, leaving 12.5, and the
            // rest is cut to 0.5.
            to = std::fmod(to, length);
            break;
        }
        fireEvents(from, length);
        if (entry != entries_) return;
        to -= length;
        from = -1.0f;
    }
    time_ = to;
    fireEvents(from, to);
    if (entry == entries_) apply();
}

void Animator::fireEvents(float from, float to) {
    State* state = current_;
    std::uint64_t entry = entries_;
    // Index loop: an event may add events or switch state; a switch ends this pass.
    for (std::size_t i = 0; i < state->events_.size(); ++i) {
        float t = state->events_[i].time;
        // The start is excluded and the end included, so an event exactly at the boundary of two
        // frames fires once. A `from` of -1 lets events at 0 through.
        if (t <= from || t > to) continue;
        // Copied because the call may add events to this state, and the growing vector would move
        // the function while it runs.
        std::function<void()> call = state->events_[i].call;
        call();
        // The call may also have destroyed this object, so alive() is tested before going on.
        if (entry != entries_ || !alive()) return;
    }
}

void Animator::apply() {
    if (!current_) return;
    const State::Tween* rules[3] = {nullptr, nullptr, nullptr};
    for (const State::Tween& t : current_->tweens_) {
        auto p = std::size_t(t.property);
        // Picks the last tween that has started, or the first one while none has. With starts at 1
        // and 3, time 0 and time 2 use the first and time 3 the second; before its start a tween
        // shows its `from` value.
        if (!rules[p] || t.start <= time_) rules[p] = &t;
    }
    for (const State::Tween* t : rules) {
        if (!t) continue;
        // A tween of zero duration would divide by zero, so it jumps from `from` to `to` at its
        // start time.
        float u = t->duration > 0.0f ? std::clamp((time_ - t->start) / t->duration, 0.0f, 1.0f)
                                     : (time_ >= t->start ? 1.0f : 0.0f);
        Color v = lerp(t->from, t->to, eased(t->ease, u));
        switch (t->property) {
        case State::Property::Position:
            transform().setLocalPosition(toVec(v));
            break;
        case State::Property::Scale:
            transform().setLocalScale(toVec(v).xy());
            break;
        case State::Property::Color:
            // Looked up when a colour tween first needs it, and tried again on later calls while
            // no target is found.
            if (!colorTarget_) findColorTarget();
            if (colorTarget_) colorTarget_(v);
            break;
        }
    }
}

void Animator::findColorTarget() {
    // A sprite wins when the object has both components. The Ref is tested at each call, so a
    // component that has gone is skipped.
    if (auto* sprite = getComponent<SpriteRenderer>()) {
        colorTarget_ = [ref = Ref<SpriteRenderer>(sprite)](Color c) {
            if (SpriteRenderer* s = ref.get()) s->color = c;
        };
    } else if (auto* graphic = getComponent<Graphic>()) {
        colorTarget_ = [ref = Ref<Graphic>(graphic)](Color c) {
            if (Graphic* g = ref.get()) g->setColor(c);
        };
    }
}

} // namespace engine
