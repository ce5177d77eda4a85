/*
 * Checks how the program finds the engine or component that is current, and that engines in one
 * process don't disturb each other. Engines are created and freed in mixed order while the static
 * lookup is watched. Particle runs from equal and different seeds are compared exactly, and a slot
 * for a current component is claimed, taken over and emptied by destruction.
 */
#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/ParticleSystem.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using engine::Engine;

TEST(CurrentEngine, TheNewestLiveEngineIsCurrentWhateverOrderTheyDieIn) {
    auto first = std::make_unique<Engine>(1);
    auto second = std::make_unique<Engine>(2);
    auto third = std::make_unique<Engine>(3);
    EXPECT_EQ(Engine::currentOrNull(), third.get());

    first.reset(); // in construction order, not the reverse
    EXPECT_EQ(Engine::currentOrNull(), third.get());
    third.reset();
    EXPECT_EQ(Engine::currentOrNull(), second.get()) << "not the freed first engine";
    second->frame(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.1f) << "the static helpers read the survivor";
    second.reset();
    EXPECT_EQ(Engine::currentOrNull(), nullptr);
}

std::vector<engine::ParticleSystem::Particle> smokeAfterASecond(Engine& e) {
    engine::ParticleSystem& smoke = e.createObject("smoke").addComponent<engine::ParticleSystem>();
    smoke.setEmissionRate(30.0f);
    // One second at 30 particles per second gives about 30, enough for a useful comparison. They
    // are returned by value, so the result does not depend on the system staying alive.
    for (int i = 0; i < 60; ++i) e.frame(1.0f / 60.0f);
    return smoke.particles();
}

bool same(const std::vector<engine::ParticleSystem::Particle>& a,
          const std::vector<engine::ParticleSystem::Particle>& b) {
    // The size check comes first because the loop indexes both lists by the length of a. Values
    // are compared without tolerance: equal seeds must give identical floats.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].position != b[i].position || a[i].velocity != b[i].velocity ||
            a[i].lifetime != b[i].lifetime)
            return false;
    }
    return true;
}

TEST(ParticleSeeds, EnginesWithTheSameSeedDrawTheSameSmokeInOneProcess) {
    Engine first(4);
    const auto a = smokeAfterASecond(first);
    ASSERT_GT(a.size(), 10u);
    Engine second(4); // made while the first still lives, after it has made smoke
    const auto b = smokeAfterASecond(second);
    EXPECT_TRUE(same(a, b));

    Engine other(5);
    EXPECT_FALSE(same(a, smokeAfterASecond(other))) << "another seed, other smoke";
}

struct Holder : engine::Component {};

TEST(CurrentInstanceSlot, ClaimKeepsTheFirstTakeTheNewestAndBothReadNullOnceDestroyed) {
    Engine e;
    engine::CurrentInstance<Holder> first;
    engine::CurrentInstance<Holder> newest;
    engine::GameObject& a = e.createObject("a");
    Holder& ha = a.addComponent<Holder>();
    Holder& hb = e.createObject("b").addComponent<Holder>();

    // claim succeeds while the slot is empty and otherwise leaves the holder in place; take
    // replaces whoever is there. release empties the slot when called with its current holder.
    EXPECT_TRUE(first.claim(ha));
    EXPECT_FALSE(first.claim(hb));
    EXPECT_EQ(first.get(), &ha);
    newest.take(&ha);
    newest.take(&hb);
    EXPECT_EQ(newest.get(), &hb);
    newest.release(ha); // not the holder: nothing changes
    EXPECT_EQ(newest.get(), &hb);
    newest.take(nullptr);
    EXPECT_FALSE(newest);

    e.destroy(a);
    EXPECT_FALSE(first) << "null at once, before the end of the frame frees it";
    EXPECT_TRUE(first.claim(hb)) << "the slot is free again";
    // The slot converts to an ordinary weak reference to the component it holds now.
    engine::Ref<Holder> asRef = first;
    EXPECT_EQ(asRef.get(), &hb);
}

} // namespace
