#include "balance/StopOnSignal.hpp"

#include "balance/ChildProcess.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pthread.h>

namespace balance {

StopOnSignal::StopOnSignal(std::filesystem::path scratch) : scratch_(std::move(scratch)) {
    sigemptyset(&signals_);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals_, s);
    pthread_sigmask(SIG_BLOCK, &signals_, &before_);
    watcher_ = std::thread([this] { watch(); });
}

StopOnSignal::~StopOnSignal() {
    done_ = true;
    watcher_.join();
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void StopOnSignal::watch() {
    // Looks up now and then whether the report finished, so that it never waits for a signal in vain.
    const timespec every{0, 100'000'000};
    while (!done_) {
        const int s = sigtimedwait(&signals_, nullptr, &every);
        if (s < 0) continue; // timed out or interrupted
        ChildProcess::stopAll();
        std::error_code ignored;
        // A worker may be removing a finished jump's folder at the same moment: try again once.
        if (std::filesystem::remove_all(scratch_, ignored) == static_cast<std::uintmax_t>(-1))
            std::filesystem::remove_all(scratch_, ignored);
        std::fprintf(stderr, "\nrampflight: --balance stopped by signal %d; no report written\n", s);
        std::_Exit(128 + s);
    }
}

} // namespace balance
