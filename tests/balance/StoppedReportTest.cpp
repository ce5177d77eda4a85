// A balancing report stopped midway: a signal it can take cleans up after it, and one it cannot (SIGKILL)
// still takes its children with it and leaves a folder that the next report removes.
#include "balance/ScratchFolder.hpp"
#include "platform/FolderLock.hpp"
#include "support/TempFolder.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// Starts `rampflight --balance 3` with its temporary folder in `temp` and its output thrown away.
pid_t startReport(const fs::path& temp, const fs::path& out) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("TMPDIR=")) env.emplace_back(*e);
    env.push_back("TMPDIR=" + temp.string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = RAMPFLIGHT_BINARY;
    std::vector<std::string> args = {program, "--balance", "3", "--out", out.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

/// The report's scratch folder once its children are at work in it; empty if none came in time.
fs::path scratchInUse(const fs::path& temp) {
    for (int tries = 0; tries < 600; ++tries) {
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(temp, ec)) {
            std::error_code inner;
            for (const fs::directory_entry& child : fs::directory_iterator(entry.path(), inner))
                if (child.is_directory()) return entry.path();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

/// How many live processes name `text` on their command line (the children name their data folders).
int processesNaming(const std::string& text) {
    int found = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ec)) {
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (line.find(text) != std::string::npos) ++found;
    }
    return found;
}

/// Waits for every process naming `text` to end; the count still running after a generous while.
int afterChildrenEnd(const std::string& text) {
    int left = processesNaming(text);
    for (int tries = 0; left > 0 && tries < 200; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        left = processesNaming(text);
    }
    return left;
}

/// A report started with its temporary folder in `dir`, and its scratch folder once its children are at
/// work (empty if they never came).
struct RunningReport {
    fs::path temp;
    pid_t pid = -1;
    fs::path scratch;
};

/// Stops the report with `signal`; its wait status.
int stop(const RunningReport& r, int signal) {
    ::kill(r.pid, signal);
    int status = 0;
    while (::waitpid(r.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

/// A report whose children never came is stopped at once, so that no test leaves it running.
RunningReport reportAtWork(const fs::path& dir) {
    RunningReport r;
    r.temp = dir / "tmp";
    fs::create_directories(r.temp);
    r.pid = startReport(r.temp, dir / "out");
    if (r.pid > 0) r.scratch = scratchInUse(r.temp);
    if (r.pid > 0 && r.scratch.empty()) stop(r, SIGKILL);
    return r;
}

TEST(StoppedReport, ASignalItCanTakeKillsTheChildrenAndRemovesTheScratchFolder) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        testsupport::TempFolder dir;
        const RunningReport report = reportAtWork(dir.path());
        ASSERT_FALSE(report.scratch.empty()) << "no child started";
        const int status = stop(report, signal);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_EQ(processesNaming(report.scratch.string()), 0) << "every child is gone with it";
        EXPECT_FALSE(fs::exists(report.scratch));
        EXPECT_FALSE(fs::exists(dir.path() / "out" / "report.md"));
    }
}

TEST(StoppedReport, AKilledReportTakesItsChildrenAndTheNextRemovesItsFolder) {
    testsupport::TempFolder dir;
    const RunningReport report = reportAtWork(dir.path());
    ASSERT_FALSE(report.scratch.empty()) << "no child started";
    stop(report, SIGKILL);
    const fs::path& temp = report.temp;
    const fs::path& scratch = report.scratch;
    EXPECT_EQ(afterChildrenEnd(scratch.string()), 0) << "no child runs on without its report";
    ASSERT_TRUE(fs::exists(scratch)) << "nothing could remove it";

    // Left alone: a folder that a running report holds, and one without a lock file.
    const fs::path held = temp / "rampflight-balance-Held01";
    fs::create_directories(held);
    const platform::FolderLock holding(held.string());
    const fs::path unlocked = temp / "rampflight-balance-NoLock";
    fs::create_directories(unlocked);
    EXPECT_EQ(balance::ScratchFolder::sweepStale(temp), 1);
    EXPECT_FALSE(fs::exists(scratch));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(unlocked));
}

} // namespace
