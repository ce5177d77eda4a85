#pragma once

#include <string>

namespace engine {
class Display;
class Engine;
} // namespace engine

namespace app {

struct Options;

/// The `--screenshot FILE --at T` of a run: the frame at T seconds of game time, which ends the run.
class PendingScreenshot {
public:
    explicit PendingScreenshot(const Options& options);

    /// Why a picture cannot be written at `path`, or empty when it can: something other than a regular file
    /// (a FIFO would stop the run for ever, a folder or a device is no picture) is refused as the data files
    /// are.
    static std::string targetProblem(const std::string& path);
    /// Draws the engine's state on `display` and writes it to `path` as a PNG, as the game's own files are
    /// written (a full disk fails it). Says on stderr that it was written, or why not.
    static bool write(engine::Engine& engine, engine::Display& display, const std::string& path);

    bool wanted() const { return !path_.empty(); }
    /// Writes the picture once the game clock has reached its time; true from then on (written or failed).
    bool takeIfDue(engine::Engine& engine, engine::Display& display);
    /// The run's exit code as far as the picture goes: 0 when none was asked or it was written; 1, said on
    /// stderr, when writing failed or the run ended before its time.
    int exitCode(const engine::Engine& engine) const;

private:
    enum class State { Waiting, Written, Failed };
    std::string path_;
    float at_;
    State state_ = State::Waiting;
};

} // namespace app
