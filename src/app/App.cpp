#include "app/App.hpp"

#include "app/Options.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Engine.hpp"
#include "scenes/sandbox/Sandbox.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace app {

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

int runSandbox(const Options& opt) {
    // Made before the engine so that it outlives every audio source; headless, sound runs on the game clock.
    auto mixer = opt.headless ? engine::Mixer::createNull() : engine::Mixer::createDevice();
    engine::Engine engine(opt.seed);
    engine.registerScene(0, scenes::buildSandbox);
    engine.loadSceneNow(0);
    long frames = opt.frames >= 0 ? opt.frames : 600;
    for (long i = 0; i < frames && !engine.quitRequested(); ++i) engine.frame(kHeadlessFrameTime);
    std::cout << scenes::sandboxSummary(engine) << std::endl;
    return 0;
}

} // namespace

int run(int argc, char** argv) {
    Options opt;
    CLI::App cli{"Rampflight: fly an animal as far as it will go."};
    cli.add_flag("--headless", opt.headless, "Run without a window");
    cli.add_option("--frames", opt.frames, "Stop after this many frames");
    cli.add_option("--seed", opt.seed, "Seed of the random numbers");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return runSandbox(opt);
}

} // namespace app
