#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// One step of splitmix64: advances `state` and returns the next well-mixed 64-bit value. Small and the same
/// everywhere; it seeds `Random` and makes the synthesizer's noise.
std::uint64_t splitmix64(std::uint64_t& state);

/// Seedable uniform random numbers (xoshiro128**). The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed);

    /// The whole state: a generator given it back goes on with the same numbers (replays).
    using State = std::array<std::uint32_t, 4>;
    State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    /// An all-zero state, which the generator cannot leave, is taken as the state of seed 0.
    void setState(const State& state);

    /// Uniform in [0, 1].
    float value();
    /// Uniform float in [min, max], both ends included.
    float range(float min, float max);
    /// Uniform integer in [min, max): the upper end is excluded. Returns min when max <= min.
    int range(int min, int max);

    /// The running engine's generator.
    static Random& global();

private:
    std::uint32_t next();
    std::uint32_t s_[4] = {};
};

} // namespace engine
