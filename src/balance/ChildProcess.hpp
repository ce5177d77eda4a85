#pragma once

#include <string>
#include <vector>

namespace balance {

/// How one child process went.
struct ChildOutcome {
    /// The exit status, or -1 when it could not start or did not exit normally (a signal).
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs this same executable as a child with its own arguments: posix_spawn of /proc/self/exe, no shell, so
/// no word of the arguments is ever read twice. Safe to call from several threads at once: the pipes are
/// closed on exec, so one child never holds another child's pipe open.
class ChildProcess {
public:
    /// Starts the child, reads its stdout and stderr to the end and waits for it.
    static ChildOutcome run(const std::vector<std::string>& args);
    /// The child's stdout once it exited with status 0; else throws std::runtime_error naming `what` with the
    /// exit status and the last line the child wrote on stderr, which says why.
    static std::string outputOf(const std::vector<std::string>& args, const std::string& what);
    /// The program's own executable.
    static std::string selfPath();

    /// Kills every child running now, waits until they are gone, and starts no more: for a report that is
    /// being stopped.
    static void stopAll();
    /// In a child: has the kernel kill this process as soon as the report that started it ends, however it
    /// ends (even by SIGKILL). Ends the process at once when that report is already gone. Does nothing in a
    /// process that no report started.
    static void followParent();
};

} // namespace balance
