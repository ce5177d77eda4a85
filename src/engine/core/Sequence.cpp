/*
 * Suspending stamps the coroutine's promise with the earliest game time and frame for resuming it.
 */
#include "engine/core/Sequence.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

void WaitSeconds::await_suspend(Sequence::Handle h) const {
    const TimeState& t = Engine::current().timeState();
    h.promise().wakeTime = t.time + seconds;
    h.promise().wakeFrame = t.frameCount + 1;
}

} // namespace engine
