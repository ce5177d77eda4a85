#pragma once

#include <chrono>

#include "driver/Script.hpp"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class InputSource;
struct InputState;
} // namespace engine

namespace driver {

class AutoPilot;

/// Plays a parsed script against a running game, one action after another, each starting at the frame after
/// the one before finished. Every action takes at least one frame. The script's mouse, keys and finger reach
/// the game through the input source it hands out, so the user interface and gameplay see them as they see a
/// player's; with `bot on` the built-in bot's presses join them.
class ScriptRunner {
public:
    /// Writes a screenshot of the frame just run; false (having said why) when it could not.
    using Shooter = std::function<bool(const std::string& file)>;

    /// `out` gets the `dump` lines. The runner must outlive the input source it hands out.
    ScriptRunner(engine::Engine& engine, std::vector<Step> steps, std::ostream& out, Shooter shoot);
    ~ScriptRunner();

    /// The source to install in the engine (once).
    std::unique_ptr<engine::InputSource> makeInput();

    /// Call after every frame: completes the actions that ended with it. True once the script is over: every
    /// action done, `quit`, or a failure.
    bool afterFrame();
    bool over() const { return next_ >= steps_.size() || failed_; }

    /// 0 while nothing failed; 3 for a `wait` that ran out of time or a `tap` with nothing to press; 1 for a
    /// screenshot that could not be written.
    int exitCode() const { return exitCode_; }
    /// What went wrong, starting with "line N: "; empty while nothing did.
    const std::string& failure() const { return failure_; }

private:
    class Source;

    void poll(engine::InputState& next);
    void begin();
    void applyInput(const Action& action);
    bool finishes(const Action& action);
    /// Presses the button of a `tap` once a player could: scrolled into view, on the screen on top.
    void pressForTap(const Tap& tap);
    void fail(int code, const std::string& message);
    double now() const;
    /// Seconds of frames run, paused or not.
    double frameClock() const;

    engine::Engine& engine_;
    std::vector<Step> steps_;
    std::ostream& out_;
    Shooter shoot_;
    std::unique_ptr<AutoPilot> bot_;
    bool botOn_ = false;
    /// What the script holds down, in screen pixels.
    std::unique_ptr<engine::InputState> held_;
    /// What the bot holds down: its own, so that what the script lets go is let go while the bot plays.
    std::unique_ptr<engine::InputState> botHeld_;

    std::size_t next_ = 0;
    bool begun_ = false;
    double startedAt_ = 0.0; ///< game time when the action began
    double startedFrameClock_ = 0.0;
    std::chrono::steady_clock::time_point startedWall_{};
    long frames_ = 0;        ///< frames the action has run
    long tapDownAt_ = -1;    ///< the frame a tap pressed, or -1 before
    bool touchEnding_ = false;
    bool failed_ = false;
    int exitCode_ = 0;
    std::string failure_;
};

} // namespace driver
