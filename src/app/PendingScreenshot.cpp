/*
 * Takes at most one picture per run. The state leaves Waiting once, for Written or Failed, when a
 * frame finds the game clock at or past the asked time, and the exit code is read from that state
 * after the last frame.
 */
#include "app/PendingScreenshot.hpp"

#include "app/Options.hpp"
#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "platform/StorageDesktop.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace app {

PendingScreenshot::PendingScreenshot(const Options& options) : path_(options.screenshot), at_(options.at) {}

std::string PendingScreenshot::targetProblem(const std::string& path) {
    struct stat st {};
    // A missing file is no problem, since writing creates it; other errors, such as a folder that
    // may not be searched, are reported with the system's reason.
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? std::string() : path + ": " + std::strerror(errno);
    return S_ISREG(st.st_mode) ? std::string() : path + " is not a regular file";
}

bool PendingScreenshot::write(engine::Engine& engine, engine::Display& display, const std::string& path) {
    std::string error;
    const std::optional<std::string> png = display.screenshotPng(engine, error);
    if (!png || !platform::writeWholeFile(path, *png, error)) {
        std::fprintf(stderr, "rampflight: cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    std::fprintf(stderr, "rampflight: wrote %s\n", path.c_str());
    return true;
}

bool PendingScreenshot::takeIfDue(engine::Engine& engine, engine::Display& display) {
    if (!wanted()) return false;
    // Game time moves in frame steps and may pass the asked time without equalling it: for 1.0 s,
    // frames at 0.99 and 1.01 give the picture at 1.01.
    if (state_ == State::Waiting && engine.timeState().time >= at_) {
        // Looked at again: something may have taken the file's place since the run began.
        if (const std::string problem = targetProblem(path_); !problem.empty()) {
            std::fprintf(stderr, "rampflight: cannot write the screenshot: %s\n", problem.c_str());
            state_ = State::Failed;
        } else {
            state_ = write(engine, display, path_) ? State::Written : State::Failed;
        }
    }
    return state_ != State::Waiting;
}

int PendingScreenshot::exitCode(const engine::Engine& engine) const {
    if (!wanted() || state_ == State::Written) return 0;
    // A failed picture was already explained on stderr when it was tried, so only the one still
    // waiting needs a message.
    if (state_ == State::Waiting)
        std::fprintf(stderr,
                     "rampflight: the run ended at %.2f s of game time, before the screenshot at %g s; "
                     "%s was not written\n",
                     static_cast<double>(engine.timeState().time), static_cast<double>(at_), path_.c_str());
    return 1;
}

} // namespace app
