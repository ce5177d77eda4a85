// The test runner: every test starts from the process state a fresh game has, whatever ran before it, so
// the suite passes in any order (--gtest_shuffle) in one process.
#include "scenes/GameState.hpp"

#include <gtest/gtest.h>

namespace {

class FreshGameState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { scenes::resetGameState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { scenes::resetGameState(); }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
    return RUN_ALL_TESTS();
}
