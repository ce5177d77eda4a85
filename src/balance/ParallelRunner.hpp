#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace balance {

/// Runs tasks on a few worker threads, each task once, the first ones first.
class ParallelRunner {
public:
    using Task = std::function<void()>;

    /// At least one worker.
    explicit ParallelRunner(unsigned workers);

    /// Runs every task, at most `workers` at once, and calls `whileWaiting` on the calling thread about every
    /// `every` until all are done. When a task throws, no further task starts, the running ones finish and
    /// the first exception is thrown here.
    void runAll(const std::vector<Task>& tasks, const std::function<void()>& whileWaiting,
                std::chrono::milliseconds every = std::chrono::milliseconds(200)) const;

private:
    unsigned workers_;
};

} // namespace balance
