#pragma once

#include "engine/core/Input.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace driver {

/// The keys a script can use.
enum class ScriptKey { Space, Return, Escape, Left, Right, Up, Down, Tab, M, P, F11 };

// One struct per action. Points are in the 1280x720 reference, read as on a screenshot of that size: x from
// the left edge, y from the top edge. Durations are seconds of game time.

/// `sleep S`: let S seconds of game time pass.
struct Sleep {
    double seconds = 0.0;
};
/// `frames N`: let N frames pass, whatever happens to game time.
struct Frames {
    long count = 0;
};
/// `wait NAME [S]`: until an active object matching NAME exists and, if it is a button, can be pressed.
struct Wait {
    static constexpr double kDefaultTimeout = 600.0;
    std::string name;
    double timeout = kDefaultTimeout;
};
/// `tap NAME`: press and release at the centre of the active, interactable button matching NAME.
struct Tap {
    std::string name;
};
/// `click X Y` (press and release), `press X Y`, `release X Y`: the mouse's primary button.
struct Mouse {
    enum class Kind { Click, Press, Release };
    Kind kind = Kind::Click;
    float x = 0.0f;
    float y = 0.0f;
};
/// `key K` (down and up), `keydown K`, `keyup K`.
struct Key {
    enum class Kind { Tap, Down, Up };
    Kind kind = Kind::Tap;
    ScriptKey key = ScriptKey::Space;
};
/// `pad B` (down and up), `paddown B`, `padup B`: a game controller's button, as a real controller's goes:
/// a, b, start, up, down, left, right (the d-pad) or rt (the right trigger).
struct Pad {
    enum class Kind { Tap, Down, Up };
    Kind kind = Kind::Tap;
    engine::PadButton button = engine::PadButton::A;
};
/// `touch X Y S`: one finger on the screen for S seconds.
struct Touch {
    float x = 0.0f;
    float y = 0.0f;
    double seconds = 0.0;
};
/// `bot on`, `bot off`.
struct Bot {
    bool on = false;
};
/// `screenshot FILE`.
struct Screenshot {
    std::string file;
};
/// `dump`: one JSON line of the game's state on stdout.
struct Dump {};
/// `quit`.
struct Quit {};

using Action = std::variant<Sleep, Frames, Wait, Tap, Mouse, Key, Pad, Touch, Bot, Screenshot, Dump, Quit>;

/// An action with the script line it came from, for the messages of a run.
struct Step {
    int line = 0;
    Action action;
};

/// A script that cannot be run: `line()` is the bad line (from 1), and the message starts with "line N: ";
/// 0 when the file itself could not be read.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

/// Parses a script: one action per line, words separated by blanks, blank lines and everything from a word
/// starting with '#' ignored. Numbers must be finite; durations, timeouts and frame counts not negative;
/// points inside the reference (0..1280, 0..720). Throws `ScriptError` at the first bad line.
std::vector<Step> parseScript(std::string_view text);

/// Reads and parses a script file: a regular file of at most `kMaxFileBytes`.
std::vector<Step> parseScriptFile(const std::string& path);
constexpr std::size_t kMaxFileBytes = 1 << 20;

} // namespace driver
