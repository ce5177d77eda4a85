#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

/// How one run of the real executable went.
struct Outcome {
    int exitCode = -1; ///< -1 when it did not exit normally
    std::string out;   ///< stdout
    std::string err;   ///< stderr
};

/// Runs a shell command and collects both streams apart.
inline Outcome runCommand(const std::string& shellCommand) {
    static int runs = 0;
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        ("rampflight-stderr-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
    const std::string command = shellCommand + " 2>'" + errFile.string() + "'";
    Outcome run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
        const int status = ::pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(errFile);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(errFile);
    return run;
}

/// Runs the built `rampflight` with `args` (shell words).
inline Outcome rampflight(const std::string& args) {
    return runCommand(std::string(RAMPFLIGHT_BINARY) + " " + args);
}

/// `--data-dir` for a folder, quoted for the shell.
inline std::string dataDirArg(const std::filesystem::path& folder) {
    return " --data-dir '" + folder.string() + "'";
}

} // namespace testsupport
