#pragma once

#include <functional>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

/// How a frame loop paces itself: a window follows the wall clock, headless play takes the fixed frame time
/// that makes a seed repeat exactly.
enum class Pace { RealTime, Fixed };

/// Runs frames until `frames` have run (none: no limit), the engine quits, or `stopAfter`, asked after every
/// frame, says so.
void runFrames(engine::Engine& engine, Pace pace, std::optional<long> frames,
               const std::function<bool()>& stopAfter);

} // namespace app
