/*
 * Starts the running executable again with other arguments and collects its exit status, stdout
 * and stderr. run() makes two pipes, spawns the child with their write ends as its output, gives
 * up the parent's own write ends, drains both pipes and only then waits for the exit. A start that
 * fails comes back in the outcome, as exit code -1 with the reason in err; outputOf() turns a
 * non-zero code into an exception.
 */
#include "balance/ChildProcess.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace balance {

namespace {

/// Both ends of a pipe, closed when it goes.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        // When pipe2 fails, both ends stay at -1, which ok() reports and the close functions skip.
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return read >= 0; }
    void closeRead() {
        if (read >= 0) ::close(read);
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) ::close(write);
        write = -1;
    }
};

/// Reads both pipes until the child closes them, so that neither fills up while the other is waited on.
void drain(Pipe& out, Pipe& err, ChildOutcome& outcome) {
    std::array<pollfd, 2> fds{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}}};
    std::string* into[2] = {&outcome.out, &outcome.err};
    int open = 2;
    char buffer[8192];
    while (open > 0) {
        // With no timeout, this blocks until a pipe has data or is hung up. A signal that
        // interrupts it says nothing about the pipes, so the loop polls again.
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // poll ignores a negative descriptor and reports no events for it, so a finished pipe
            // keeps its place in the array and index i still matches into[i].
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // End of file, or a read error other than EINTR, ends this pipe. Only the poll
                // entry is dropped; the Pipe still owns the descriptor and closes it.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

/// The last line a child wrote.
std::string lastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

} // namespace

std::string ChildProcess::outputOf(const std::vector<std::string>& args, const std::string& what) {
    ChildOutcome outcome = run(args);
    // This also catches -1, in which case err may hold run()'s own reason instead of the child's
    // words.
    if (outcome.exitCode != 0)
        throw std::runtime_error(what + " failed (exit " + std::to_string(outcome.exitCode) +
                                 "): " + lastLine(outcome.err));
    return std::move(outcome.out);
}

std::string ChildProcess::selfPath() {
    // The link is followed in the child before it turns into the new program, where it still leads
    // to this same executable, whatever the working directory or PATH.
    return "/proc/self/exe";
}

ChildOutcome ChildProcess::run(const std::vector<std::string>& args) {
    ChildOutcome outcome;
    Pipe out, err;
    if (!out.ok() || !err.ok()) {
        outcome.err = std::string("cannot make a pipe: ") + std::strerror(errno);
        return outcome;
    }
    const std::string program = selfPath();
    // The program path comes first, as argv[0], and a null pointer ends the list. The pointers
    // refer to the strings in program and args, which must stay unchanged until the spawn returns.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads stdin gets end of file at once instead of taking the parent's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // dup2 clears close-on-exec on the copy, so the child keeps exactly these two.
    posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number, so the message is made from that and not from errno.
    if (spawned != 0) {
        outcome.err = "cannot start " + program + ": " + std::strerror(spawned);
        return outcome;
    }
    // Only the child writes now: its end of the pipes reading EOF means it is done with them.
    out.closeWrite();
    err.closeWrite();
    // Draining has to come before waitpid: a child that fills a pipe blocks in its write and would
    // not exit while nobody reads.
    drain(out, err, outcome);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

} // namespace balance
