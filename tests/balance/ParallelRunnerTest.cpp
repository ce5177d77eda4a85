// The runner behind the report's child processes: every task once, a failure that stops the rest, and how
// many CPUs it may use.
#include "balance/ParallelRunner.hpp"

#include "balance/ProgressLine.hpp"
#include "balance/UsableCpus.hpp"

#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using balance::ParallelRunner;

// Zero workers must still run the tasks, and 64 is tried as a large pool for the 200 of them.
TEST(ParallelRunner, RunsEveryTaskExactlyOnceWhateverTheWorkers) {
    for (unsigned workers : {0u, 1u, 3u, 64u}) {
        std::vector<std::atomic<int>> runs(200);
        std::vector<ParallelRunner::Task> tasks;
        // Each task keeps a reference to its own counter, so `runs` gets its full size first and
        // must not grow afterwards. The counters are atomic because tasks may run on several
        // threads.
        for (auto& r : runs) tasks.push_back([&r] { ++r; });
        int waited = 0;
        ParallelRunner(workers).runAll(tasks, [&] { ++waited; });
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i], 1) << "task " << i << ", " << workers;
        EXPECT_GE(waited, 1) << "the caller hears once more when all are done";
    }
    // An empty list with no callback has to return instead of waiting for work.
    ParallelRunner(4).runAll({}, nullptr);
}

TEST(ParallelRunner, AFailingTaskStopsTheRestAndIsThrownToTheCaller) {
    std::atomic<int> ran{0};
    std::vector<ParallelRunner::Task> tasks;
    tasks.push_back([] { throw std::runtime_error("child 0 failed"); });
    for (int i = 0; i < 1000; ++i) tasks.push_back([&] { ++ran; });
    try {
        // With a single worker the order is fixed: the throwing task comes first, so a count of 0
        // below shows that none of the 1000 others began.
        ParallelRunner(1).runAll(tasks, nullptr);
        FAIL() << "the failure is not lost";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "child 0 failed");
    }
    EXPECT_EQ(ran, 0) << "one worker starts nothing after the failure";
}

TEST(ProgressLine, OffATerminalWholeLinesAndTheLastCountOnce) {
    // A temporary file is not a terminal, which selects the plain whole-line output.
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    {
        balance::ProgressLine progress(1650, log);
        progress.show(0);
        progress.show(0);
        progress.show(5); // within a few seconds of the last line: not repeated
        progress.finish(1650);
    }
    // Switching a stream from writing to reading needs a reposition in between, and this also
    // returns to the start.
    std::rewind(log);
    std::string text;
    for (int c; (c = std::fgetc(log)) != EOF;) text += static_cast<char>(c);
    std::fclose(log);
    EXPECT_EQ(text, "balance: 0/1650 jumps\nbalance: 1650/1650 jumps\n");
}

} // namespace

namespace {

/// Restores the calling thread's CPU mask when it goes.
struct MaskGuard {
    cpu_set_t saved;
    // Process id 0 means the calling thread.
    MaskGuard() { sched_getaffinity(0, sizeof saved, &saved); }
    ~MaskGuard() { sched_setaffinity(0, sizeof saved, &saved); }
};

TEST(UsableCpus, FollowsTheAffinityMaskNotTheMachine) {
    // Taken before the mask is narrowed, and its destructor puts the mask back even when an
    // assertion leaves the test early.
    MaskGuard guard;
    const unsigned all = balance::usableCpus();
    EXPECT_EQ(all, static_cast<unsigned>(CPU_COUNT(&guard.saved)));
    // Looks for the lowest CPU this thread may use; CPU 0 could be outside the mask, and asking
    // for it alone might then be refused.
    int first = 0;
    while (!CPU_ISSET(first, &guard.saved)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(balance::usableCpus(), 1u);
}

} // namespace
