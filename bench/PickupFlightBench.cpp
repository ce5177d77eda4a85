// A frame of the pickup spawners and their templates once the hero has already flown a long way: the cost
// stays that of the stretch around the hero, whatever the distance behind it.
#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "scenes/pickups/PickupPrefabs.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr float kSpeed = 100.0f;
constexpr float kFrame = 1.0f / 60.0f;

struct Flight {
    Flight() : engine(3) {
        scenes::registerPickupPrefabs(engine);
        hero = &engine.createObject("hero");
        camera = &engine.createObject("camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>().orthographicSize = 5.5f;
        const scenes::HeroBodies heroes{hero, hero, hero, hero};
        scenes::addCoinSpawners(engine.createObject("runState"), heroes);
        scenes::addSlotSpawners(engine.createObject("ScoreM"), heroes);
    }
    void step() {
        x += kSpeed * kFrame;
        hero->transform().setPosition({x, 40.0f, 0.0f});
        camera->transform().setPosition({x, 40.0f, -10.0f});
        engine.frame(kFrame);
    }

    engine::Engine engine;
    engine::GameObject* hero = nullptr;
    engine::GameObject* camera = nullptr;
    float x = -5.0f;
};

void BM_PickupFlightFrame(benchmark::State& state) {
    Flight f;
    while (f.x < static_cast<float>(state.range(0))) f.step();
    for (auto _ : state) f.step();
    state.counters["bodies"] = static_cast<double>(engine::PhysicsWorld::of(f.engine).bodyCount());
    state.counters["objects"] = static_cast<double>(f.engine.objects().size());
}
BENCHMARK(BM_PickupFlightFrame)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
