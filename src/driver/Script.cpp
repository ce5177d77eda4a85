/*
 * Turns script text into a list of steps, each carrying the line it came from. A file's contents
 * go to `parseScript`, which cuts them into lines and words; the first word picks a row of
 * `kCommands`, whose function builds the action from the words left. Values are checked on the
 * way, and the first bad one throws `ScriptError`, so a caller gets either a complete list or
 * none. The words are views into the text, but names are copied into the actions, so the steps may
 * outlive it.
 */
#include "driver/Script.hpp"

#include "platform/Quoted.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace driver {

namespace {

constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;

using Words = std::vector<std::string_view>;

// The newline is missing because `parseScript` has already cut the text there. Counting '\r' as
// blank lets files with CRLF line ends parse the same.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

/// The words of a line up to a word that starts a comment.
Words wordsOf(std::string_view line) {
    Words words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Blanks at the end of a line bring the scan here with no word left; without this stop,
        // `front()` below would read an empty view.
        if (i == start) break;
        const std::string_view word = line.substr(start, i - start);
        // A '#' inside a word is kept: `tap a#b` has two words, while `tap a #b` has the same two
        // as `tap a`.
        if (word.front() == '#') break;
        words.push_back(word);
    }
    return words;
}

/// The arguments of one action, with the checks that turn them into values.
class Args {
public:
    // Keeps a reference to the words, so an `Args` must not outlive the list it was made from.
    // `parseLine` makes one just for the call that parses the action.
    Args(int line, const Words& words) : line_(line), words_(words) {}

    // Argument 0 is the word after the action's name, hence the shift by one. `parseLine` has
    // checked the count by then, so only an optional argument needs `has` first.
    std::string_view word(std::size_t i) const { return words_.at(i + 1); }
    bool has(std::size_t i) const { return i + 1 < words_.size(); }

    // Being `[[noreturn]]`, it lets `key` and `pad` end in a failure without returning a value.
    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

    double seconds(std::size_t i) const {
        const double v = number(i, "seconds");
        if (v < 0.0) fail("seconds cannot be negative: " + platform::quoted(word(i)));
        return v;
    }
    // `from_chars` stops at the first character that does not fit, so the end must be compared
    // too: `2.5` stops at the point and `10x` at the x, and both fail. A number too large for a
    // long comes back as an error, and a minus sign parses, which is why `v < 0` is tested.
    long count(std::size_t i) const {
        long v = 0;
        const std::string_view w = word(i);
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (error != std::errc() || end != w.data() + w.size() || v < 0)
            fail("expected a whole number of frames, 0 or more: " + platform::quoted(w));
        return v;
    }
    // Both edges are allowed: with a limit of 1280, 0 and 1280 pass and 1280.5 fails. The check is
    // made on the double, before the value is narrowed to a float.
    float coordinate(std::size_t i, float limit, const char* axis) const {
        const double v = number(i, axis);
        if (v < 0.0 || v > limit)
            fail(std::string(axis) + " must lie in 0.." + std::to_string(static_cast<int>(limit)) + ": " +
                 platform::quoted(word(i)));
        return static_cast<float>(v);
    }
    float x(std::size_t i) const { return coordinate(i, kReferenceWidth, "x"); }
    float y(std::size_t i) const { return coordinate(i, kReferenceHeight, "y"); }

    ScriptKey key(std::size_t i) const {
        static constexpr std::array<std::pair<std::string_view, ScriptKey>, 11> kKeys{{
            {"space", ScriptKey::Space},
            {"return", ScriptKey::Return},
            {"escape", ScriptKey::Escape},
            {"left", ScriptKey::Left},
            {"right", ScriptKey::Right},
            {"up", ScriptKey::Up},
            {"down", ScriptKey::Down},
            {"tab", ScriptKey::Tab},
            {"m", ScriptKey::M},
            {"p", ScriptKey::P},
            {"f11", ScriptKey::F11},
        }};
        // Names must match exactly, case included: `Space` is an unknown key. A key added to the
        // table must also be added to the message below, which is written out by hand.
        for (const auto& [name, k] : kKeys) {
            if (name == word(i)) return k;
        }
        fail("unknown key " + platform::quoted(word(i)) +
             " (space, return, escape, left, right, up, down, tab, m, p, f11)");
    }

    engine::PadButton pad(std::size_t i) const {
        using engine::PadButton;
        static constexpr std::array<std::pair<std::string_view, PadButton>, 8> kButtons{{
            {"a", PadButton::A},
            {"b", PadButton::B},
            {"start", PadButton::Start},
            {"up", PadButton::Up},
            {"down", PadButton::Down},
            {"left", PadButton::Left},
            {"right", PadButton::Right},
            {"rt", PadButton::RightTrigger},
        }};
        for (const auto& [name, b] : kButtons) {
            if (name == word(i)) return b;
        }
        fail("unknown controller button " + platform::quoted(word(i)) + " (a, b, start, up, down, left, right, rt)");
    }

private:
    // The whole word must be a number: `1.5s` fails because parsing stops before the s.
    // `from_chars` also accepts `inf` and `nan`, which would slip through later range checks,
    // since a comparison with NaN is false.
    double number(std::size_t i, const char* what) const {
        double v = 0.0;
        const std::string_view w = word(i);
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (error != std::errc() || end != w.data() + w.size() || !std::isfinite(v))
            fail(std::string("expected a number for ") + what + ": " + platform::quoted(w));
        return v;
    }

    int line_;
    const Words& words_;
};

struct Command {
    std::string_view name;
    /// Shown when the number of arguments is wrong.
    std::string_view usage;
    // The limits leave out the action's own name. They are what makes it valid for `parse` to read
    // its arguments by index.
    std::size_t minArgs;
    std::size_t maxArgs;
    // A plain function pointer: the lambdas in the table capture nothing, so they convert to it
    // and the table can be constexpr.
    Action (*parse)(const Args&);
};

// Returning `Action` and not `Mouse` matters: the table's short lambdas deduce their return type
// from this call, and it must match `Command::parse`. The same holds for `key` and `pad` below.
Action mouse(Mouse::Kind kind, const Args& a) {
    return Mouse{kind, a.x(0), a.y(1)};
}

Action key(Key::Kind kind, const Args& a) {
    return Key{kind, a.key(0)};
}

Action pad(Pad::Kind kind, const Args& a) {
    return Pad{kind, a.pad(0)};
}

// One row per action. A lambda may read arguments up to its row's `minArgs` freely and must ask
// `has` for those beyond. A new kind of action also needs its handling in `ScriptRunner`, where an
// unknown one simply ends after a frame.
constexpr Command kCommands[] = {
    {"sleep", "sleep S", 1, 1, [](const Args& a) -> Action { return Sleep{a.seconds(0)}; }},
    {"frames", "frames N", 1, 1, [](const Args& a) -> Action { return Frames{a.count(0)}; }},
    {"wait", "wait NAME [S]", 1, 2,
     [](const Args& a) -> Action {
         // `wait Play 5` gives up after 5 seconds, `wait Play` after the default 600.
         return Wait{std::string(a.word(0)), a.has(1) ? a.seconds(1) : Wait::kDefaultTimeout};
     }},
    {"tap", "tap NAME", 1, 1, [](const Args& a) -> Action { return Tap{std::string(a.word(0))}; }},
    {"click", "click X Y", 2, 2, [](const Args& a) { return mouse(Mouse::Kind::Click, a); }},
    {"press", "press X Y", 2, 2, [](const Args& a) { return mouse(Mouse::Kind::Press, a); }},
    {"release", "release X Y", 2, 2, [](const Args& a) { return mouse(Mouse::Kind::Release, a); }},
    {"key", "key K", 1, 1, [](const Args& a) { return key(Key::Kind::Tap, a); }},
    {"keydown", "keydown K", 1, 1, [](const Args& a) { return key(Key::Kind::Down, a); }},
    {"keyup", "keyup K", 1, 1, [](const Args& a) { return key(Key::Kind::Up, a); }},
    {"pad", "pad B", 1, 1, [](const Args& a) { return pad(Pad::Kind::Tap, a); }},
    {"paddown", "paddown B", 1, 1, [](const Args& a) { return pad(Pad::Kind::Down, a); }},
    {"padup", "padup B", 1, 1, [](const Args& a) { return pad(Pad::Kind::Up, a); }},
    {"touch", "touch X Y S", 3, 3,
     [](const Args& a) -> Action {
         return Touch{a.x(0), a.y(1), a.seconds(2)};
     }},
    {"bot", "bot on|off", 1, 1,
     [](const Args& a) -> Action {
         // Checked here because the comparison below would quietly read a typo such as `bot onn`
         // as off.
         if (a.word(0) != "on" && a.word(0) != "off")
             a.fail("bot takes on or off: " + platform::quoted(a.word(0)));
         return Bot{a.word(0) == "on"};
     }},
    {"screenshot", "screenshot FILE", 1, 1,
     [](const Args& a) -> Action { return Screenshot{std::string(a.word(0))}; }},
    {"dump", "dump", 0, 0, [](const Args&) -> Action { return Dump{}; }},
    {"quit", "quit", 0, 0, [](const Args&) -> Action { return Quit{}; }},
};

// Expects at least one word; `parseScript` skips lines without any.
Action parseLine(int line, const Words& words) {
    for (const Command& c : kCommands) {
        if (c.name != words.front()) continue;
        const std::size_t args = words.size() - 1;
        // `click 10` has one argument where two are needed, so the message reads "usage: click X
        // Y" after the line number.
        if (args < c.minArgs || args > c.maxArgs) throw ScriptError(line, "usage: " + std::string(c.usage));
        return c.parse(Args(line, words));
    }
    throw ScriptError(line, "unknown action " + platform::quoted(words.front()));
}

} // namespace

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line) {}

// An empty text gives an empty list, not an error.
std::vector<Step> parseScript(std::string_view text) {
    std::vector<Step> steps;
    int line = 0;
    std::size_t pos = 0;
    // The `<=` lets the last line through when no newline ends it. For "a\nb" the position goes 0,
    // 2, 4, and 4 is past the size of 3. A final newline merely adds an empty line, which is
    // skipped.
    while (pos <= text.size()) {
        // `find` gives `npos` on the last line; `min` turns that into the end of the text.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        ++line;
        const Words words = wordsOf(text.substr(pos, end - pos));
        // Blank and comment lines make no step but have been counted above, so the numbers in
        // messages match those in an editor.
        if (!words.empty()) steps.push_back({line, parseLine(line, words)});
        pos = end + 1;
    }
    return steps;
}

std::vector<Step> parseScriptFile(const std::string& path) {
    std::error_code ec;
    // With an error code passed in, a missing path or a directory gives false here and so ends as
    // a `ScriptError`, not as a filesystem exception.
    if (!std::filesystem::is_regular_file(path, ec)) throw ScriptError(0, "not a readable file: " + path);
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw ScriptError(0, "cannot read " + path + ": " + ec.message());
    // Tested before reading, so an oversized file is not loaded into memory first. A file of
    // exactly 1048576 bytes still passes.
    if (size > kMaxFileBytes)
        throw ScriptError(0, "script too large (over " + std::to_string(kMaxFileBytes) + " bytes): " + path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream on purpose: copying an empty file sets the fail bit on `text`, not on
    // `in`, so an empty file passes as an empty script.
    if (!in) throw ScriptError(0, "cannot read " + path);
    return parseScript(text.str());
}

} // namespace driver
