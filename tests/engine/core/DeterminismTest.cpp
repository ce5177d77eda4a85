#include "engine/core/Engine.hpp"
#include "sandbox/Sandbox.hpp"

#include <gtest/gtest.h>

namespace {

/// Loads the sandbox and plays 600 frames of the same input.
std::string playSandbox(engine::Engine& engine) {
    engine.input().setSource(std::make_unique<engine::ScriptedInput>(
        [](long frame, engine::InputState& s) { s.mouseHeld[0] = (frame / 30) % 2 == 0; }));
    engine.loadSceneNow(0);
    for (int i = 0; i < 600; ++i) engine.frame(1.0f / 60.0f);
    return sandbox::sandboxSummary(engine);
}

std::string runSandbox(std::uint64_t seed) {
    engine::Engine engine(seed);
    engine.registerScene(0, sandbox::buildSandbox);
    return playSandbox(engine);
}

TEST(Determinism, SameSeedAndInputGiveTheSameFinalStateBitForBit) {
    std::string first = runSandbox(7);
    EXPECT_EQ(first, runSandbox(7));
    EXPECT_NE(first.find("\"frames\":600"), std::string::npos);
}

TEST(Determinism, AReloadedScenePlaysAsInAFreshEngine) {
    // Whatever the physics did before, a scene built with the same random state, clock and input plays the
    // same: a replay of a later jump starts in a fresh process.
    engine::Engine fresh(7);
    const engine::Random::State random = fresh.random().state();
    const engine::TimeState clock = fresh.timeState();
    fresh.registerScene(0, sandbox::buildSandbox);

    engine::Engine used(99);
    used.registerScene(0, sandbox::buildSandbox);
    playSandbox(used);
    used.random().setState(random);
    used.timeState() = clock;
    EXPECT_EQ(playSandbox(used), playSandbox(fresh));
}

TEST(Determinism, ARandomStateGivenBackRepeatsTheNumbers) {
    engine::Random r(5);
    r.range(0, 100);
    const engine::Random::State saved = r.state();
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(r.range(0, 1 << 30));
    engine::Random other(1);
    other.setState(saved);
    for (int v : first) EXPECT_EQ(other.range(0, 1 << 30), v);
    // The one state the generator cannot leave is refused.
    other.setState({0, 0, 0, 0});
    EXPECT_NE(other.state(), (engine::Random::State{0, 0, 0, 0}));
}

} // namespace
