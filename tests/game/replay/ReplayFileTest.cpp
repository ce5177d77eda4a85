/*
 * Checks that a replay comes back from bytes as it went in, and that bytes which are no proper
 * replay end in a ReplayError whose text gives the reason. All tests start from sample(). Bad
 * input is made at three depths: reencoded() spoils the replay before it is encoded,
 * withHeaderValue() rewrites the header inside the bytes and renews length and checksum, and the
 * damage table mostly cuts or flips raw bytes. The helpers rely on the layout: version at byte 8,
 * header length at 12, header JSON from 16, checksum in the last four bytes.
 */
#include "game/replay/ReplayFile.hpp"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

using game::FrameInput;
using game::Replay;
using game::ReplayError;
using game::ReplayFile;

// Every field gets a value that a careless round trip would spoil, so a field added to Replay
// needs one here and a comparison in the first test.
Replay sample() {
    Replay r;
    r.gameVersion = RAMPFLIGHT_VERSION;
    // Too big for 32 bits, so a seed narrowed on the way would show.
    r.seed = 1234567890123ull;
    r.hero = 2;
    r.powerups = {1, 2, 0, 1, 2, 1};
    r.start = game::ReplayStart::Menu;
    r.scene = {{1u, 2u, 3u, 0xFFFFFFFFu}, 0.1f, 0.0123f};
    r.run = {{9u, 8u, 7u, 6u}, 12.345678f, 1e-7f};
    // The explicit length 7 keeps the leading zero byte; built from the bare literal, the string
    // would end there and be empty.
    r.profile = std::string("\0\1save\xff", 7);
    FrameInput held;
    held.dt = 1.0f / 60.0f;
    held.space = true;
    FrameInput odd;
    odd.dt = 0.0312345f;
    odd.paused = odd.muted = odd.mouse = odd.mouseDown = odd.mouseUp = odd.spaceDown = odd.spaceUp = true;
    odd.touchSupported = odd.touchBegan = true;
    odd.touches = 3;
    // Equal neighbours merge: 500 held frames, one odd and one held give runs of 500, 1 and 1. The
    // last held frame may not join the first run, as that would change the order of input.
    for (int i = 0; i < 500; ++i) r.addFrame(held);
    r.addFrame(odd);
    r.addFrame(held);
    // The angle 720.5 lies past two whole turns and must come back as it is, not wrapped to 0.5.
    r.ghost.samples = {{0.0f, 1.5f, -2.0f, 0.0f}, {0.1f, 2.5f, -1.0f, 720.5f}};
    r.ghost.distance = 321;
    r.summary = R"({"hero":2,"distance":321})";
    return r;
}

TEST(ReplayFile, GivesBackExactlyWhatWasWritten) {
    const Replay r = sample();
    ASSERT_EQ(r.frames.size(), 3u) << "frames with the same input share a run";
    EXPECT_EQ(r.frameCount(), 502);
    const std::string bytes = ReplayFile::encode(r);
    EXPECT_LT(bytes.size(), 1024u) << "a jump's replay is small";
    const Replay back = ReplayFile::decode(bytes);
    EXPECT_EQ(back.gameVersion, r.gameVersion);
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.hero, r.hero);
    EXPECT_EQ(back.powerups, r.powerups);
    EXPECT_EQ(back.start, r.start);
    EXPECT_EQ(back.scene.random, r.scene.random);
    // Compared as bits because the clocks must be restored exactly; float equality would also take
    // -0 for 0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.run.time), std::bit_cast<std::uint32_t>(r.run.time));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.run.accumulator),
              std::bit_cast<std::uint32_t>(r.run.accumulator));
    EXPECT_EQ(back.profile, r.profile);
    ASSERT_EQ(back.frames.size(), r.frames.size());
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        EXPECT_EQ(back.frames[i].count, r.frames[i].count);
        EXPECT_EQ(back.frames[i].input, r.frames[i].input) << "run " << i;
    }
    ASSERT_EQ(back.ghost.samples.size(), 2u);
    EXPECT_EQ(back.ghost.samples[1].angle, 720.5f);
    EXPECT_EQ(back.ghost.distance, 321);
    EXPECT_EQ(back.summary, r.summary);

    for (const game::ReplayStart start :
         {game::ReplayStart::Direct, game::ReplayStart::Menu, game::ReplayStart::Restart}) {
        Replay started = r;
        started.start = start;
        EXPECT_EQ(ReplayFile::decode(ReplayFile::encode(started)).start, start) << static_cast<int>(start);
    }
}

// One way to spoil a good file. `make` gets its own copy of the bytes and may edit it freely;
// `says` need only occur somewhere in the error's text. Being a plain function pointer, `make`
// takes only lambdas that capture nothing.
struct Damage {
    const char* what;
    std::string (*make)(std::string good);
    const char* says;
};

// The change is made before encoding, so lengths and checksum fit the bad value and only a check
// of the value itself can refuse it.
std::string reencoded(void (*change)(Replay&)) {
    Replay r = sample();
    change(r);
    return ReplayFile::encode(r);
}

// Reads four bytes, lowest first: 02 01 00 00 gives 258. The cast through unsigned char keeps
// bytes from 0x80 up from spreading their sign bit over the higher ones. The caller must see to it
// that at + 3 is inside the view.
std::uint32_t le32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

std::string le32(std::uint32_t v) {
    std::string b;
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    return b;
}

/// The sample with one header value set to `json` (any JSON text), under a checksum that matches.
std::string withHeaderValue(const nlohmann::json::json_pointer& at, const std::string& json) {
    const std::string good = ReplayFile::encode(sample());
    const std::size_t headerAt = 16;
    // Taken from the file, not from the new text: it tells where the old header ends and the bytes
    // after it begin.
    const std::uint32_t length = le32(good, 12);
    nlohmann::json header = nlohmann::json::parse(good.substr(headerAt, length));
    header[at] = nlohmann::json::parse(json);
    const std::string text = header.dump();
    // The new text may differ in length, so the length field is written anew. What followed the
    // old header is carried over except the last 4 bytes, the old checksum.
    std::string body = good.substr(0, 12) + le32(static_cast<std::uint32_t>(text.size())) + text +
                       good.substr(headerAt + length, good.size() - headerAt - length - 4);
    // The checksum covers everything before it, length field included. With the old one left in
    // place, the file would be refused for its checksum and the header value would go untested.
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return body + le32(static_cast<std::uint32_t>(crc));
}

TEST(ReplayFile, RefusesHeaderValuesNoJumpHasWithoutUndefinedConversions) {
    // Header clocks are stored as the float's 32 bits written as a whole number, so a NaN, which
    // JSON has no number for, can be put in as well.
    const auto bits = [](float f) { return std::to_string(std::bit_cast<std::uint32_t>(f)); };
    const struct {
        const char* at;
        std::string value;
        const char* says;
    } cases[] = {
        {"/hero", "1e30", "a number"},
        {"/hero", "2.5", "a number"},
        {"/hero", "4294967298", "a number"},
        {"/seed", "-1", "a number"},
        {"/seed", "1e300", "a number"},
        {"/distance", "3000000000", "a number"},
        {"/distance", "-1e19", "a number"},
        {"/powerups", "[1e10,0,0,0,0,0]", "a number"},
        {"/powerups", "[0,0,0]", "a list"},
        {"/scene/random", "[1e20,1,2,3]", "a number"},
        {"/run/time", "1e20", "a number"},
        {"/run/time", "-1", "a number"},
        {"/run/accumulator", "4294967296", "a number"},
        {"/run/accumulator", bits(1e9f), "a clock"},
        {"/scene/accumulator", bits(0.02f), "a clock"},
        {"/scene/accumulator", bits(-0.0001f), "a clock"},
        {"/run/accumulator", bits(std::numeric_limits<float>::quiet_NaN()), "a clock"},
    };
    // The values sit where a blind conversion goes wrong: 4294967298 is 2^32 + 2 and would narrow
    // to hero 2, a real one; 3000000000 is above the largest int, 2147483647; 4294967296 is one
    // more than 32 bits hold.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " = " + c.value);
        try {
            ReplayFile::decode(withHeaderValue(nlohmann::json::json_pointer(c.at), c.value));
            ADD_FAILURE() << "read as a replay";
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // The other side of the limit: an accumulator of 0.02 is refused above, 0.0199 must pass, so
    // the range is from 0 up to but not including one step.
    EXPECT_EQ(
        ReplayFile::decode(withHeaderValue(nlohmann::json::json_pointer("/run/accumulator"), bits(0.0199f)))
            .run.accumulator,
        0.0199f)
        << "just under a step is a clock a game has";
}

TEST(ReplayFile, RefusesDamagedCutOrForeignFilesWithAReason) {
    const Damage cases[] = {
        {"empty", [](std::string) { return std::string(); }, "not a replay"},
        {"another file", [](std::string) { return std::string("{\"hero\":1}\n"); }, "not a replay"},
        {"cut in the header", [](std::string g) { return g.substr(0, 40); }, "damaged"},
        {"cut before the checksum", [](std::string g) { return g.substr(0, g.size() - 3); }, "damaged"},
        {"a flipped byte",
         [](std::string g) {
             // Flips a single bit and leaves the checksum as it was.
             g[g.size() / 2] ^= 0x10;
             return g;
         },
         "checksum"},
        {"a byte more", [](std::string g) { return g + "x"; }, "damaged"},
        {"a future format",
         [](std::string g) {
             // Byte 8 is the lowest byte of the format version. The checksum is not renewed, so
             // the expected message comes only if the version is judged before the checksum.
             g[8] = 2;
             return g;
         },
         "format version 2; this game reads version 1"},
        {"another game version",
         [](std::string) { return reencoded([](Replay& r) { r.gameVersion = "9.9"; }); }, "Rampflight '9.9'"},
        {"a game version that steers the terminal",
         [](std::string) { return reencoded([](Replay& r) { r.gameVersion = "\x1b[2J9.9"; }); },
         "Rampflight '\\x1b[2J9.9'"},
        {"no such hero", [](std::string) { return reencoded([](Replay& r) { r.hero = 7; }); },
         "no such hero"},
        {"a powerup level no slot has",
         [](std::string) { return reencoded([](Replay& r) { r.powerups[0] = 5; }); }, "no such powerup"},
        {"a frame length that is no number",
         [](std::string) {
             // NaN compares false with any limit, so a test for "too long" alone would let it
             // through.
             return reencoded(
                 [](Replay& r) { r.frames[0].input.dt = std::numeric_limits<float>::quiet_NaN(); });
         },
         "a frame"},
        {"a frame longer than the game takes",
         [](std::string) { return reencoded([](Replay& r) { r.frames[0].input.dt = 5.0f; }); }, "a frame"},
        {"ghost poses out of order",
         [](std::string) { return reencoded([](Replay& r) { r.ghost.samples[1].t = -1.0f; }); },
         "ghost pose"},
    };
    const std::string good = ReplayFile::encode(sample());
    for (const Damage& d : cases) {
        try {
            ReplayFile::decode(d.make(good));
            ADD_FAILURE() << d.what << ": read as a replay";
        } catch (const ReplayError& e) {
            EXPECT_NE(std::string(e.what()).find(d.says), std::string::npos) << d.what << ": " << e.what();
        }
    }
}

// Cuts at each length from 0 to one byte short of the whole, so the end falls once inside or
// beside each field. An exception of another type, such as one from the JSON parser, fails the
// test too.
TEST(ReplayFile, EveryCutOfAGoodFileIsRefusedNotCrashed) {
    const std::string good = ReplayFile::encode(sample());
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(ReplayFile::decode(good.substr(0, n)), ReplayError) << "cut at " << n;
}

} // namespace
