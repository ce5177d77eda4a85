/*
 * Copies the engine's clock and random state out and back, and packs a jump's frames into runs of
 * equal input.
 */
#include "game/replay/Replay.hpp"

#include "engine/core/Engine.hpp"

#include <limits>

namespace game {

ClockMoment ClockMoment::of(const engine::Engine& engine) {
    ClockMoment m;
    m.random = engine.random().state();
    m.time = engine.timeState().time;
    m.accumulator = engine.timeState().accumulator;
    return m;
}

void ClockMoment::restore(engine::Engine& engine) const {
    engine.random().setState(random);
    engine.timeState().time = time;
    engine.timeState().accumulator = accumulator;
}

long Replay::frameCount() const {
    long n = 0;
    for (const FrameRun& r : frames) n += r.count;
    return n;
}

void Replay::addFrame(const FrameInput& input) {
    // The frame length is part of the comparison, so a changed `dt` starts a new run. A full
    // counter does too, instead of wrapping to 0.
    if (!frames.empty() && frames.back().input == input &&
        frames.back().count < std::numeric_limits<std::uint32_t>::max()) {
        ++frames.back().count;
        return;
    }
    frames.push_back({1, input});
}

} // namespace game
