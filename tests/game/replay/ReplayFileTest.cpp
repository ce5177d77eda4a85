#include "game/replay/ReplayFile.hpp"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using game::FrameInput;
using game::Replay;
using game::ReplayError;
using game::ReplayFile;

Replay sample() {
    Replay r;
    r.gameVersion = RAMPFLIGHT_VERSION;
    r.seed = 1234567890123ull;
    r.hero = 2;
    r.powerups = {1, 2, 0, 1, 2, 1};
    r.start = game::ReplayStart::Menu;
    r.scene = {{1u, 2u, 3u, 0xFFFFFFFFu}, 0.1f, 0.0123f};
    r.run = {{9u, 8u, 7u, 6u}, 12.345678f, 1e-7f};
    r.profile = std::string("\0\1save\xff", 7);
    FrameInput held;
    held.dt = 1.0f / 60.0f;
    held.space = true;
    FrameInput odd;
    odd.dt = 0.0312345f;
    odd.paused = odd.muted = odd.mouse = odd.mouseDown = odd.mouseUp = odd.spaceDown = odd.spaceUp = true;
    odd.touchSupported = odd.touchBegan = true;
    odd.touches = 3;
    for (int i = 0; i < 500; ++i) r.addFrame(held);
    r.addFrame(odd);
    r.addFrame(held);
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

struct Damage {
    const char* what;
    std::string (*make)(std::string good);
    const char* says;
};

std::string reencoded(void (*change)(Replay&)) {
    Replay r = sample();
    change(r);
    return ReplayFile::encode(r);
}

TEST(ReplayFile, RefusesDamagedCutOrForeignFilesWithAReason) {
    const Damage cases[] = {
        {"empty", [](std::string) { return std::string(); }, "not a replay"},
        {"another file", [](std::string) { return std::string("{\"hero\":1}\n"); }, "not a replay"},
        {"cut in the header", [](std::string g) { return g.substr(0, 40); }, "damaged"},
        {"cut before the checksum", [](std::string g) { return g.substr(0, g.size() - 3); }, "damaged"},
        {"a flipped byte",
         [](std::string g) {
             g[g.size() / 2] ^= 0x10;
             return g;
         },
         "checksum"},
        {"a byte more", [](std::string g) { return g + "x"; }, "damaged"},
        {"a future format",
         [](std::string g) {
             g[8] = 2;
             return g;
         },
         "format version 2; this game reads version 1"},
        {"another game version",
         [](std::string) { return reencoded([](Replay& r) { r.gameVersion = "9.9"; }); }, "Rampflight 9.9"},
        {"no such hero", [](std::string) { return reencoded([](Replay& r) { r.hero = 7; }); },
         "no such hero"},
        {"a powerup level no slot has",
         [](std::string) { return reencoded([](Replay& r) { r.powerups[0] = 5; }); }, "no such powerup"},
        {"a frame length that is no number",
         [](std::string) {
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

TEST(ReplayFile, EveryCutOfAGoodFileIsRefusedNotCrashed) {
    const std::string good = ReplayFile::encode(sample());
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_THROW(ReplayFile::decode(good.substr(0, n)), ReplayError) << "cut at " << n;
}

} // namespace
