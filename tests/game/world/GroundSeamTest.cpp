#include "game/run/ContactField.hpp"
#include "game/world/GroundStreamer.hpp"

#include <gtest/gtest.h>

namespace {

using game::GiraffeControlProbe;
using game::ScoreManager;
using testrig::ContactField;

/// Flat ground in short chunks with a seam at `seam` and every 20 units from there, its top at `top`.
game::GroundLayout flatGround(float seam, float top) {
    game::GroundLayout g{};
    g.groundY = top;
    g.chunkOrigin = seam;
    g.chunkLength = 20.0f;
    g.streamAhead = 60.0f;
    g.streamBehind = 60.0f;
    g.spacing = 4.0f;
    g.groundFriction = 0.0f;
    g.waveStartX = 1e6f;
    g.waveFadeLength = 1.0f;
    g.firstHillX = 1e6f;
    g.hillGapMin = 1.0f;
    g.hillWidthMin = g.hillWidthMax = 1.0f;
    return g;
}

/// Ground whose top the trigger dips into while the hero's solid box stays clear of it (the field's hero
/// floats), with a seam `ahead` of the hero. Returns the seam's x.
float streamGround(ContactField& f, float ahead) {
    const engine::Vec2 at = f.hero();
    const float top = at.y - 0.5f - ContactField::kMargin * 0.5f;
    auto& streamer = f.rig.engine.createObject("ground").addComponent<game::GroundStreamer>(
        game::Terrain(1, flatGround(at.x + ahead, top)));
    streamer.streamAround(at.x);
    return at.x + ahead;
}

TEST(GroundSeams, SlidingAcrossASeamIsOneLandingAndKeepsTheHeroOnTheGround) {
    ContactField f;
    f.pastFirstMetre();
    const float seam = streamGround(f, 3.0f);
    f.steps(3);
    ASSERT_EQ(ScoreManager::hits, 1);
    f.rig.body->setVelocity({6.0f, 0.0f});
    while (f.hero().x < seam + 3.0f) {
        f.steps(1);
        EXPECT_FALSE(GiraffeControlProbe::airtime(*f.rig.control).flying()) << "at x " << f.hero().x - seam;
    }
    EXPECT_EQ(ScoreManager::hits, 1);
    EXPECT_EQ(GiraffeControlProbe::airtime(*f.rig.control).seconds(), 0.0f);
}

TEST(GroundSeams, ALandingOnASeamIsOneHitAndTheAirtimeRunsOnlyOnceTheHeroLeaves) {
    ContactField f;
    f.pastFirstMetre();
    const engine::Vec2 start = f.rig.main->transform().localPosition().xy();
    streamGround(f, 0.0f); // right under the hero
    f.rig.place(start.x, start.y + 2.0f);
    f.rig.body->setVelocity({0.0f, -5.0f});
    for (int i = 0; i < 60 && ScoreManager::hits == 0; ++i) f.steps(1);
    f.rig.body->setVelocity({0.0f, 0.0f});
    ASSERT_EQ(ScoreManager::hits, 1);
    f.steps(20);
    EXPECT_EQ(ScoreManager::hits, 1) << "both pieces under the hero make one landing";
    EXPECT_FALSE(GiraffeControlProbe::airtime(*f.rig.control).flying());
    EXPECT_EQ(GiraffeControlProbe::airtime(*f.rig.control).seconds(), 0.0f);

    f.rig.body->setVelocity({0.0f, 5.0f});
    f.steps(10);
    EXPECT_TRUE(GiraffeControlProbe::airtime(*f.rig.control).flying())
        << "leaving both pieces is leaving the ground";
    f.rig.body->setVelocity({0.0f, -5.0f});
    f.steps(20);
    EXPECT_EQ(ScoreManager::hits, 2);
}

} // namespace
