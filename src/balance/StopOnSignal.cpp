#include "balance/StopOnSignal.hpp"

#include "balance/ChildProcess.hpp"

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
        // Workers whose jumps had just ended may be removing their folders in it at the same moment, which
        // cuts a removal short; each does so once, so a few more tries always finish the job.
        std::error_code error;
        for (int tries = 0; tries < 100 && std::filesystem::exists(scratch_, error); ++tries)
            std::filesystem::remove_all(scratch_, error);
        std::fprintf(stderr, "\nrampflight: --balance stopped by signal %d; no report written\n", s);
        std::_Exit(128 + s);
    }
}

} // namespace balance
