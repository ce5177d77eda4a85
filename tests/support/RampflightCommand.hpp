#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

/// What one run of the real executable gave: its exit code (-1 when it did not exit), stdout and stderr.
struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs `rampflight` with `args` (shell words, quoted by the caller) and waits for it.
inline CommandResult runRampflight(const std::string& args) {
    const std::string errFile = "/tmp/rampflight-stderr-" + std::to_string(::getpid());
    const std::string command = std::string(RAMPFLIGHT_BINARY) + " " + args + " 2>'" + errFile + "'";
    CommandResult result;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) result.out.append(buf, n);
        const int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream err(errFile);
    result.err.assign(std::istreambuf_iterator<char>(err), {});
    std::remove(errFile.c_str());
    return result;
}

} // namespace testsupport
