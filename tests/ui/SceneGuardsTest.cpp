/*
 * Checks which copy survives when a guard component exists twice, across scene loads and within
 * one scene. DontDestroyBatch keeps its first object through a load and removes newcomers, while
 * DontDestroy goes with its scene and lets the next copy take over. Both publish the current
 * holder through a static Instance(), which the tests compare before and after each step.
 */
#include "support/MenuScene.hpp"
#include "ui/DontDestroy.hpp"
#include "ui/DontDestroyBatch.hpp"

#include <gtest/gtest.h>

namespace {

using game::DontDestroy;
using game::DontDestroyBatch;

// Every build of the scene makes one object of each guard.
class SceneGuards : public testsupport::MenuScene {
protected:
    SceneGuards() {
        populate = [this] {
            engine.createObject("batch").addComponent<DontDestroyBatch>();
            engine.createObject("guarded").addComponent<DontDestroy>();
        };
        load();
    }
    // Destroyed objects can still be in the engine's list, so only living ones with exactly this
    // name are counted.
    int live(const char* name) const {
        int n = 0;
        for (const auto& o : engine.objects()) n += o->alive() && o->name() == name;
        return n;
    }
};

TEST_F(SceneGuards, AcrossAReloadTheBatchSurvivorStaysWhileThePlainGuardHandsOver) {
    // Weak references taken before the load: they show whether the original objects survived, even
    // when a new copy holds the name.
    engine::Ref<DontDestroyBatch> firstBatch(DontDestroyBatch::Instance());
    engine::Ref<DontDestroy> firstGuard(DontDestroy::Instance());
    ASSERT_TRUE(firstBatch);
    ASSERT_TRUE(firstGuard);

    engine.loadSceneNow(game::kGameScene);
    EXPECT_EQ(DontDestroyBatch::Instance(), firstBatch.get()) << "the first copy survives the load";
    EXPECT_EQ(live("batch"), 1) << "and the new copy removed itself";
    EXPECT_FALSE(firstGuard) << "a plain guard goes with its scene";
    ASSERT_NE(DontDestroy::Instance(), nullptr);
    EXPECT_EQ(live("guarded"), 1);

    // A second load shows that the survivor is kept every time and not only on the first change of
    // scene.
    engine.loadSceneNow(game::kGameScene);
    EXPECT_EQ(DontDestroyBatch::Instance(), firstBatch.get());
    EXPECT_EQ(live("batch"), 1);
}

TEST_F(SceneGuards, ALaterCopyWithinTheSceneRemovesItsObjectButNotTheFirstOnes) {
    engine::GameObject& second = engine.createObject("second guard");
    engine::GameObject& child = engine.createObject("child", &second);
    second.addComponent<DontDestroy>();
    // The copy acts inside addComponent, with no frame needed.
    EXPECT_FALSE(second.alive());
    EXPECT_FALSE(child.alive()) << "the whole object goes";

    // A second guard on the first copy's own object leaves it alone.
    DontDestroyBatch* first = DontDestroyBatch::Instance();
    // Here the duplicate shares its object with the holder, so removing the object would take the
    // survivor with it.
    first->gameObject().addComponent<DontDestroyBatch>();
    EXPECT_TRUE(first->gameObject().alive());
    EXPECT_EQ(DontDestroyBatch::Instance(), first);

    // A copy created inactive acts when first activated.
    engine::GameObject& dormant = engine.createObject("dormant");
    // Deactivated before the component is added, or the copy would remove the object at once.
    dormant.setActive(false);
    dormant.addComponent<DontDestroyBatch>();
    EXPECT_TRUE(dormant.alive());
    dormant.setActive(true);
    EXPECT_FALSE(dormant.alive());
}

} // namespace
