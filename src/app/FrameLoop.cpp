/*
 * Steps the engine frame by frame, testing the limit and quit requests before each frame and
 * stopAfter behind it, so a limit of 0 runs none.
 */
#include "app/FrameLoop.hpp"

#include "app/FrameClock.hpp"
#include "driver/JumpSession.hpp"
#include "engine/core/Engine.hpp"

namespace app {

void runFrames(engine::Engine& engine, Pace pace, std::optional<long> frames,
               const std::function<bool()>& stopAfter) {
    FrameClock clock;
    for (long i = 0; (!frames || i < *frames) && !engine.quitRequested(); ++i) {
        engine.frame(pace == Pace::RealTime ? clock.next() : driver::kHeadlessFrameTime);
        if (stopAfter()) return;
    }
}

} // namespace app
