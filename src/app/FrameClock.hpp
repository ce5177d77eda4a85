#pragma once

#include <chrono>
#include <thread>

namespace app {

/// Real time of the last frame in a window, at most 60 frames a second when the display does not wait.
class FrameClock {
public:
    static constexpr auto kShortest = std::chrono::microseconds(16667);

    float next() {
        auto now = std::chrono::steady_clock::now();
        // The first frame goes at once, as long as one at the full rate: waiting would only delay the
        // window's first picture.
        if (!started_) {
            started_ = true;
            last_ = now;
            return std::chrono::duration<float>(kShortest).count();
        }
        auto due = last_ + kShortest;
        if (now < due) {
            std::this_thread::sleep_until(due);
            now = std::chrono::steady_clock::now();
        }
        float dt = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        return dt;
    }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

} // namespace app
