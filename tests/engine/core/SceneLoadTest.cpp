#include "engine/core/Engine.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Engine;

/// Asks for scene 1 at once from inside `update`, which the frame loop must not allow.
struct LoadsNow : engine::Component {
    void update() override { engine().loadSceneNow(1); }
};

TEST(SceneLoadDeathTest, LoadSceneNowInsideAFrameAssertsInDebugAndWaitsForTheFrameEndInRelease) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Engine e;
    int builds = 0;
    e.registerScene(0, [](Engine& en) { en.createObject("first").addComponent<LoadsNow>(); });
    e.registerScene(1, [&builds](Engine& en) {
        ++builds;
        en.createObject("second");
    });
    e.loadSceneNow(0); // outside a frame: fine
    EXPECT_DEBUG_DEATH(e.frame(0.02f), "loadSceneNow inside a frame");
    // Release builds carry on with the safe form of the request: the load happens at the end of the frame.
#ifdef NDEBUG
    EXPECT_EQ(e.activeScene(), 1);
    EXPECT_EQ(builds, 1);
    EXPECT_NE(e.find("second"), nullptr);
    EXPECT_EQ(e.find("first"), nullptr);
#endif
}

} // namespace
