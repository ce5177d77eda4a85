#pragma once

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

namespace balance {

/// While it lives, an interrupt, hang-up or termination signal stops the report cleanly: every child is
/// killed, `scratch` is removed and the process ends with 128 plus the signal's number. Made before any
/// other thread, which inherits the blocked signals, so that only its own thread takes them.
class StopOnSignal {
public:
    explicit StopOnSignal(std::filesystem::path scratch);
    ~StopOnSignal();
    StopOnSignal(const StopOnSignal&) = delete;
    StopOnSignal& operator=(const StopOnSignal&) = delete;

private:
    void watch();

    std::filesystem::path scratch_;
    sigset_t signals_{};
    sigset_t before_{};
    std::atomic<bool> done_{false};
    std::thread watcher_;
};

} // namespace balance
