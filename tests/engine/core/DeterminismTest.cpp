#include "engine/core/Engine.hpp"
#include "scenes/sandbox/Sandbox.hpp"

#include <gtest/gtest.h>

namespace {

std::string runSandbox(std::uint64_t seed) {
    engine::Engine engine(seed);
    engine.input().setSource(std::make_unique<engine::ScriptedInput>(
        [](long frame, engine::InputState& s) { s.mouseHeld[0] = (frame / 30) % 2 == 0; }));
    engine.registerScene(0, scenes::buildSandbox);
    engine.loadSceneNow(0);
    for (int i = 0; i < 600; ++i) engine.frame(1.0f / 60.0f);
    return scenes::sandboxSummary(engine);
}

TEST(Determinism, SameSeedAndInputGiveTheSameFinalStateBitForBit) {
    std::string first = runSandbox(7);
    EXPECT_EQ(first, runSandbox(7));
    EXPECT_NE(first.find("\"frames\":600"), std::string::npos);
}

} // namespace
