#include "driver/Script.hpp"

#include "support/TempFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

using namespace driver;

// Throws on the wrong alternative instead of returning null, so a mistaken step fails its test
// with the line number rather than crashing. The reference points into the step and is valid only
// as long as that step lives.
template <class T> const T& as(const Step& s) {
    const T* a = std::get_if<T>(&s.action);
    if (!a) throw std::logic_error("line " + std::to_string(s.line) + " holds another action");
    return *a;
}

/// The error that parsing gives, or none.
template <class Parse> std::optional<ScriptError> errorOf(Parse parse) {
    // Catches ScriptError alone. Another exception type passes through and fails the test, so it
    // cannot be taken for a proper parse error. The error is returned as a copy because the caught
    // object ends with the handler.
    try {
        parse();
    } catch (const ScriptError& e) {
        return e;
    }
    return std::nullopt;
}

TEST(Script, EveryActionParsesWithItsLineNumber) {
    // The odd spacing is deliberate: a blank line, a Windows line end, leading blanks, a tab
    // before a trailing comment and a last line without a line break must all parse.
    const std::string text = "# menu to statistics\n"
                             "\n"
                             "sleep 1.5\r\n"
                             "frames 30\n"
                             "  wait Menu/Single\n"
                             "wait Play 12\t# a short time-out\n"
                             "tap Single\n"
                             "click 0 720\n"
                             "press 1280 0\n"
                             "release 640.5 360\n"
                             "key space\n"
                             "keydown m\n"
                             "keyup f11\n"
                             "touch 10 20 5\n"
                             "bot on\n"
                             "bot off\n"
                             "screenshot out/menu#1.png\n"
                             "dump\n"
                             "quit";
    const std::vector<Step> s = parseScript(text);
    // The text has 19 lines; the leading comment and the blank line give no step, which leaves 17.
    ASSERT_EQ(s.size(), 17u);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(as<Sleep>(s[0]).seconds, 1.5);
    EXPECT_EQ(as<Frames>(s[1]).count, 30);
    EXPECT_EQ(as<Wait>(s[2]).name, "Menu/Single");
    // A wait without a number gets the default time-out of 600 seconds.
    EXPECT_EQ(as<Wait>(s[2]).timeout, 600.0);
    EXPECT_EQ(as<Wait>(s[3]).name, "Play");
    EXPECT_EQ(as<Wait>(s[3]).timeout, 12.0);
    EXPECT_EQ(as<Tap>(s[4]).name, "Single");
    const Mouse& click = as<Mouse>(s[5]);
    EXPECT_EQ(click.kind, Mouse::Kind::Click);
    // 0 and 720 here, and 1280 and 0 in the press below, are the edges of the allowed area: the
    // limits themselves are valid. The table of bad lines holds the values just outside.
    EXPECT_EQ(click.x, 0.0f);
    EXPECT_EQ(click.y, 720.0f);
    EXPECT_EQ(as<Mouse>(s[6]).kind, Mouse::Kind::Press);
    EXPECT_EQ(as<Mouse>(s[6]).x, 1280.0f);
    EXPECT_EQ(as<Mouse>(s[7]).kind, Mouse::Kind::Release);
    // Coordinates may have fractions, unlike frame counts.
    EXPECT_EQ(as<Mouse>(s[7]).x, 640.5f);
    EXPECT_EQ(as<Key>(s[8]).kind, Key::Kind::Tap);
    EXPECT_EQ(as<Key>(s[8]).key, ScriptKey::Space);
    EXPECT_EQ(as<Key>(s[9]).kind, Key::Kind::Down);
    EXPECT_EQ(as<Key>(s[9]).key, ScriptKey::M);
    EXPECT_EQ(as<Key>(s[10]).kind, Key::Kind::Up);
    EXPECT_EQ(as<Key>(s[10]).key, ScriptKey::F11);
    const Touch& touch = as<Touch>(s[11]);
    EXPECT_EQ(touch.x, 10.0f);
    EXPECT_EQ(touch.y, 20.0f);
    EXPECT_EQ(touch.seconds, 5.0);
    EXPECT_TRUE(as<Bot>(s[12]).on);
    EXPECT_FALSE(as<Bot>(s[13]).on);
    EXPECT_EQ(as<Screenshot>(s[14]).file, "out/menu#1.png") << "only a word that starts with # is a comment";
    EXPECT_TRUE(std::holds_alternative<Dump>(s[15].action));
    EXPECT_TRUE(std::holds_alternative<Quit>(s[16].action));
    EXPECT_EQ(s[16].line, 19);
}

// Names are matched exactly, including case, so "Space" is refused although "space" is a key. "up"
// and "down" are arrow keys here, not the kind of key action.
TEST(Script, EveryKeyNameIsKnownAndNothingElse) {
    const std::pair<const char*, ScriptKey> keys[] = {
        {"space", ScriptKey::Space}, {"return", ScriptKey::Return}, {"escape", ScriptKey::Escape},
        {"left", ScriptKey::Left},   {"right", ScriptKey::Right},   {"up", ScriptKey::Up},
        {"down", ScriptKey::Down},   {"tab", ScriptKey::Tab},       {"m", ScriptKey::M},
        {"p", ScriptKey::P},         {"f11", ScriptKey::F11}};
    for (const auto& [name, key] : keys) {
        // The parsed list is a temporary, and as() returns a reference into it. That holds because
        // the comparison finishes within the same statement.
        EXPECT_EQ(as<Key>(parseScript(std::string("key ") + name).front()).key, key) << name;
    }
    EXPECT_THROW(parseScript("key enter"), ScriptError);
    EXPECT_THROW(parseScript("key Space"), ScriptError);
}

// An empty result is a valid script, not an error. A line of blanks and a bare "#" count as
// nothing too.
TEST(Script, NothingButCommentsAndBlanksIsAnEmptyScript) {
    EXPECT_TRUE(parseScript("").empty());
    EXPECT_TRUE(parseScript("\n\n   \t\n# only a comment\n#\n").empty());
}

// One faulty script with the line number its error must carry, counted from 1, and a fragment its
// message must contain. The fragment leaves the rest of the wording free to change.
struct BadLine {
    const char* text;
    int line;
    const char* says;
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

// Asserts first that there was an error at all, since the checks after it dereference the
// optional.
TEST_P(ScriptErrors, NameTheLineAndWhatIsWrong) {
    const auto error = errorOf([] { parseScript(GetParam().text); });
    ASSERT_TRUE(error) << "parsed: " << GetParam().text;
    EXPECT_EQ(error->line(), GetParam().line);
    const std::string message = error->what();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(message.rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(BadLine{"jump 3", 1, "unknown action 'jump'"}, BadLine{"Sleep 1", 1, "unknown action"},
                      BadLine{"sleep", 1, "usage: sleep S"}, BadLine{"sleep 1 2", 1, "usage: sleep S"},
                      BadLine{"sleep -1", 1, "negative"}, BadLine{"sleep nan", 1, "number"},
                      BadLine{"sleep inf", 1, "number"}, BadLine{"sleep 1e999", 1, "number"},
                      BadLine{"sleep 2s", 1, "'2s'"}, BadLine{"frames 1.5", 1, "whole number"},
                      BadLine{"frames -2", 1, "whole number"},
                      BadLine{"frames 99999999999999999999", 1, "whole number"},
                      BadLine{"wait", 1, "usage: wait NAME [S]"}, BadLine{"wait Play -3", 1, "negative"},
                      BadLine{"wait Play 3 4", 1, "usage"}, BadLine{"tap", 1, "usage: tap NAME"},
                      BadLine{"click 1281 0", 1, "x must lie in 0..1280"},
                      BadLine{"press 0 720.5", 1, "y must lie in 0..720"},
                      BadLine{"release -1 5", 1, "x must lie"}, BadLine{"click 10", 1, "usage: click X Y"},
                      BadLine{"click a b", 1, "number for x"}, BadLine{"touch 1 2", 1, "usage: touch X Y S"},
                      BadLine{"touch 1 2 -0.5", 1, "negative"}, BadLine{"keydown", 1, "usage"},
                      BadLine{"key enter", 1, "unknown key 'enter'"}, BadLine{"bot yes", 1, "on or off"},
                      BadLine{"screenshot", 1, "usage"}, BadLine{"dump now", 1, "usage: dump"},
                      BadLine{"quit 0", 1, "usage: quit"},
                      BadLine{"# fine\nsleep 1\n\nwiat Play\nsleep -1", 4, "'wiat'"},
                      BadLine{"sleep 1\r\nframes x\r\n", 2, "'x'"},
                      BadLine{"\x1b[2Jjump", 1, "unknown action '\\x1b[2Jjump'"}));

TEST(ScriptFile, ReadsARegularFileAndRefusesWhatIsNot) {
    testsupport::TempFolder dir;
    auto in = [&](const char* name) { return (dir.path() / name).string(); };
    const std::string good = in("good.txt");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is parsed. The other files below are written the same way.
    std::ofstream(good) << "wait Single\ntap Single\n";
    EXPECT_EQ(parseScriptFile(good).size(), 2u);

    const std::string bad = in("bad.txt");
    std::ofstream(bad) << "tap Single\nfly\n";
    const auto badLine = errorOf([&] { parseScriptFile(bad); });
    ASSERT_TRUE(badLine);
    // A mistake inside a readable file keeps its own line number, just as with text parsed
    // directly.
    EXPECT_EQ(badLine->line(), 2);

    const std::string fifo = in("fifo");
    // Opening a named pipe for reading normally blocks until someone writes to it. The loader has
    // to refuse it without waiting, or this test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = in("huge.txt");
    // One byte over the limit, and made of line breaks only. As text this would be a valid empty
    // script, so nothing but the size can cause the refusal.
    std::ofstream(huge) << std::string(kMaxFileBytes + 1, '\n');
    for (const std::string& path : {in("missing.txt"), dir.path().string(), fifo, huge}) {
        const auto error = errorOf([&] { parseScriptFile(path); });
        ASSERT_TRUE(error) << path;
        EXPECT_EQ(error->line(), 0) << path;
        EXPECT_NE(std::string(error->what()).find(path), std::string::npos) << error->what();
    }
}

} // namespace
