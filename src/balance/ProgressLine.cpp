/*
 * Prints a count of finished jumps, written over itself on a terminal and as separate lines spaced
 * in time elsewhere. show() drops counts that are unchanged or, in a log, too early; finish()
 * prints the last count whatever the time.
 */
#include "balance/ProgressLine.hpp"

#include <unistd.h>

namespace balance {

namespace {

constexpr auto kLogEvery = std::chrono::seconds(5);

} // namespace

ProgressLine::ProgressLine(long total, std::FILE* to)
    : total_(total), to_(to), inPlace_(::isatty(::fileno(to)) != 0) {}

ProgressLine::~ProgressLine() {
    // A newline is owed only when a count was printed in place and finish() has not ended the
    // line.
    if (inPlace_ && shown_ >= 0 && !ended_) std::fputc('\n', to_);
}

void ProgressLine::print(long done) {
    std::fprintf(to_, inPlace_ ? "\rbalance: %ld/%ld jumps" : "balance: %ld/%ld jumps\n", done, total_);
    std::fflush(to_);
    shown_ = done;
    last_ = std::chrono::steady_clock::now();
}

void ProgressLine::show(long done) {
    if (done == shown_) return;
    if (inPlace_ || std::chrono::steady_clock::now() - last_ >= kLogEvery) print(done);
}

void ProgressLine::finish(long done) {
    if (done != shown_) print(done);
    if (inPlace_) std::fputc('\n', to_);
    ended_ = true;
}

} // namespace balance
