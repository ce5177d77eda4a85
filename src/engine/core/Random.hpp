#pragma once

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
