/*
 * Shares a list of tasks among worker threads while the calling thread waits and reports. Workers
 * draw task indices from one atomic counter; the mutex guards the count of running workers and the
 * first failure. The caller rethrows that failure only after the threads are joined, since they
 * use this call's local variables.
 */
#include "balance/ParallelRunner.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace balance {

ParallelRunner::ParallelRunner(unsigned workers) : workers_(std::max(1u, workers)) {}

void ParallelRunner::runAll(const std::vector<Task>& tasks, const std::function<void()>& whileWaiting,
                            std::chrono::milliseconds every) const {
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    std::exception_ptr failure;
    // No more threads than tasks: eight workers with two tasks start two threads, and with no
    // tasks the wait below ends at once.
    unsigned running = std::min<unsigned>(workers_, static_cast<unsigned>(tasks.size()));
    auto work = [&] {
        for (std::size_t i; (i = next++) < tasks.size();) {
            try {
                tasks[i]();
            } catch (...) {
                const std::scoped_lock hold(lock);
                if (!failure) failure = std::current_exception();
                // Moving the counter to the end makes the other workers leave their loops once
                // their current task is over.
                next = tasks.size();
            }
        }
        const std::scoped_lock hold(lock);
        --running;
        finished.notify_all();
    };
    std::vector<std::jthread> threads;
    for (unsigned i = 0, n = running; i < n; ++i) threads.emplace_back(work);
    {
        std::unique_lock hold(lock);
        // A false result means the interval passed with workers still running. The mutex is
        // released around the callback, so a worker can finish while it runs.
        while (!finished.wait_for(hold, every, [&] { return running == 0; })) {
            hold.unlock();
            if (whileWaiting) whileWaiting();
            hold.lock();
        }
    }
    // Destroying a jthread joins it, so the last callback sees the work of all the tasks.
    threads.clear();
    if (whileWaiting) whileWaiting();
    if (failure) std::rethrow_exception(failure);
}

} // namespace balance
