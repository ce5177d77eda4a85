/*
 * Generates random numbers from four 32-bit words of state. A 64-bit seed is spread over them by
 * two splitmix64 steps; next() then advances the state once per draw, and value() and both range()
 * overloads use one draw at most.
 */
#include "engine/core/Random.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {
std::uint32_t rotl(std::uint32_t x, int k) {
    // k must stay within 1..31, since shifting a 32-bit value by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}
} // namespace

void Random::setSeed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = splitmix64(x);
    std::uint64_t b = splitmix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

void Random::setState(const State& state) {
    if ((state[0] | state[1] | state[2] | state[3]) == 0) {
        setSeed(0);
        return;
    }
    for (std::size_t i = 0; i < state.size(); ++i) s_[i] = state[i];
}

std::uint32_t Random::next() {
    std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] changes below; the later xor needs the old value.
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both 0 and 1 exactly.
    return static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1u);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, because the distance between two ints can overflow an int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // The high half of the product scales the draw without a modulo: for range(3, 13), a draw of
    // 0x80000000 gives 3 + 5 = 8.
    return static_cast<int>(min +
                            static_cast<std::int64_t>((static_cast<std::uint64_t>(next()) * span) >> 32));
}

Random& Random::global() {
    return Engine::current().random();
}

} // namespace engine
