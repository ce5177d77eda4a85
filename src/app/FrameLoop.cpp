#include "app/FrameLoop.hpp"

#include "app/FrameClock.hpp"
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace {

// A page's frame loop must give the browser its turn (drawing, input, timers, downloads) between frames, so
// each frame waits for the next animation frame; returns the seconds since the one before.
EM_ASYNC_JS(double, waitForAnimationFrame, (), {
    const now = await new Promise(function(resolve) { requestAnimationFrame(resolve); });
    const last = Module.rampflightLastFrame || now - 1000 / 60;
    Module.rampflightLastFrame = now;
    return (now - last) / 1000;
});

} // namespace
#endif

namespace app {

void runFrames(engine::Engine& engine, Pace pace, std::optional<long> frames,
               const std::function<bool()>& stopAfter) {
    FrameClock clock;
    for (long i = 0; (!frames || i < *frames) && !engine.quitRequested(); ++i) {
#ifdef __EMSCRIPTEN__
        const float real = static_cast<float>(waitForAnimationFrame());
#else
        const float real = pace == Pace::RealTime ? clock.next() : 0.0f;
#endif
        engine.frame(pace == Pace::RealTime ? real : driver::kHeadlessFrameTime);
        if (stopAfter()) return;
    }
}

} // namespace app
