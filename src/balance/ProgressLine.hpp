#pragma once

#include <chrono>
#include <cstdio>

namespace balance {

/// "balance: 312/1650 jumps" on stderr: rewritten in place on a terminal, else a new line every few seconds
/// so that a log is not flooded.
class ProgressLine {
public:
    ProgressLine(long total, std::FILE* to = stderr);
    /// Ends a line left open in place, so that what is said next starts on a line of its own.
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    /// Shows `done` when it changed (on a terminal) or when the last line is old enough.
    void show(long done);
    /// The final count, and the line ended.
    void finish(long done);

private:
    void print(long done);

    long total_;
    std::FILE* to_;
    bool inPlace_;
    long shown_ = -1;
    bool ended_ = false;
    std::chrono::steady_clock::time_point last_{};
};

} // namespace balance
