#pragma once

#include <chrono>
#include <thread>

namespace app {

/// Real time of the last frame in a window, at most 60 frames a second when the display does not wait.
class FrameClock {
public:
    float next() {
        auto now = std::chrono::steady_clock::now();
        auto due = last_ + std::chrono::microseconds(16667);
        if (now < due) {
            std::this_thread::sleep_until(due);
            now = std::chrono::steady_clock::now();
        }
        float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        return dt;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

} // namespace app
