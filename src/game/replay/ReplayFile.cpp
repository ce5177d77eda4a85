/*
 * Packs a `Replay` into one string of bytes and unpacks it again. The parts are a tag, the format
 * version, a JSON header, the profile, the runs of equal frames, the ghost's poses and a CRC-32 of
 * everything before it. `encode` and `decode` go through them in the same order by way of `Writer`
 * and `Reader`, so a change to one side needs the matching change on the other and a new format
 * version. `decode` checks size, tag, version and checksum before it reads the contents, and
 * refuses values out of range with a `ReplayError`.
 */
#include "game/replay/ReplayFile.hpp"

#include "engine/core/Time.hpp"
#include "game/tables/HeroTraits.hpp"
#include "platform/JsonReader.hpp"
#include "platform/Quoted.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <zlib.h>

namespace game {

namespace {

constexpr std::string_view kTag = "RFREPLAY";
// This and the next two limits apply when decoding, to lengths and counts that come from the file.
// At ten samples a second, 100000 poses cover 10000 s, more than two and a half hours.
constexpr std::uint32_t kMaxHeader = 64u << 10;
constexpr std::uint32_t kMaxProfile = 16u << 10;
constexpr std::uint32_t kMaxPoses = 100000;
// Ten hours of frames: more than any jump lasts.
constexpr long kMaxFrames = 10L * 3600 * 240;
/// The header's names of the starts, in the order of `ReplayStart`.
constexpr std::array<std::string_view, 3> kStartNames = {"direct", "menu", "restart"};

// These values are stored in the file, one bit each in a single byte that is now full. Renumbering
// them would change what existing replays mean.
enum Flag : std::uint8_t {
    kPaused = 1,
    kMuted = 2,
    kMouse = 4,
    kMouseDown = 8,
    kMouseUp = 16,
    kSpace = 32,
    kSpaceDown = 64,
    kSpaceUp = 128,
};
// The second byte holds the touch flags and the finger count.
constexpr std::uint8_t kTouchSupported = 1;
constexpr std::uint8_t kTouchBegan = 2;
// The two flags take bits 0 and 1, which leaves six bits for the fingers and so a highest count of
// 63. Touch supported, touch begun and two fingers make 1 + 2 + 8 = 11.
constexpr int kFingerShift = 2;
constexpr std::uint8_t kMaxFingers = 63;

// Appends values to a growing string in a byte order that does not depend on the machine.
class Writer {
public:
    void bytes(std::string_view b) { out_.append(b); }
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    // Lowest byte first: 0x01020304 is written as 04 03 02 01. `Reader::u32` puts it together in
    // the same order.
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Stores the bit pattern, so the very same float comes back; a decimal text could round it.
    void f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
    void block(std::string_view b) {
        u32(static_cast<std::uint32_t>(b.size()));
        bytes(b);
    }
    // Not const, because `encode` moves the finished string out through it.
    std::string& text() { return out_; }

private:
    std::string out_;
};

// Walks forward over bytes it does not own. The views it returns point into the input, so they
// last only as long as the input does.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    std::string_view bytes(std::size_t n) {
        // `pos_` never passes the end, so the subtraction cannot wrap, whereas `pos_ + n` could
        // for a huge `n`.
        if (in_.size() - pos_ < n) throw ReplayError("the replay is cut short");
        std::string_view b = in_.substr(pos_, n);
        pos_ += n;
        return b;
    }
    std::uint8_t u8() { return static_cast<std::uint8_t>(bytes(1)[0]); }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(u8()) << (8 * i);
        return v;
    }
    float f32() { return std::bit_cast<float>(u32()); }
    std::string_view block(std::uint32_t limit) {
        const std::uint32_t n = u32();
        // Tested before the bytes are taken, so an oversized length is reported as damage and not
        // as a file cut short.
        if (n > limit) throw ReplayError("the replay is damaged (a part is too long)");
        return bytes(n);
    }
    bool atEnd() const { return pos_ == in_.size(); }

private:
    std::string_view in_;
    std::size_t pos_ = 0;
};

std::uint32_t checksum(std::string_view data) {
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

// nlohmann turns any number into any integer type, and a fraction out of the type's range is undefined:
// only whole numbers that fit are taken.
template <class T> T wholeNumber(const nlohmann::json& j) {
    // The order of the two tests matters: nlohmann also calls unsigned numbers integers, and a
    // seed above the signed 64-bit maximum has to be read as unsigned. A fraction such as 1.5, or
    // -1 for an unsigned type, ends at the throw.
    if (j.is_number_unsigned()) {
        if (const auto v = j.get<std::uint64_t>(); std::in_range<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
        if (const auto v = j.get<std::int64_t>(); std::in_range<T>(v)) return static_cast<T>(v);
    }
    throw ReplayError("the replay is damaged (a number out of place)");
}

template <class T, std::size_t N> std::array<T, N> wholeNumbers(const nlohmann::json& j) {
    // The size must match exactly, so a list with an entry missing or one too many is refused
    // instead of being filled up or cut.
    if (!j.is_array() || j.size() != N) throw ReplayError("the replay is damaged (a list out of place)");
    std::array<T, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = wholeNumber<T>(j[i]);
    return out;
}

nlohmann::json moment(const ClockMoment& m) {
    // The two floats go into the JSON as the integers of their bit patterns, so 1.0 is stored as
    // 1065353216 and comes back without rounding.
    return {{"random", m.random},
            {"time", std::bit_cast<std::uint32_t>(m.time)},
            {"accumulator", std::bit_cast<std::uint32_t>(m.accumulator)}};
}

ClockMoment momentOf(const nlohmann::json& j) {
    ClockMoment m;
    // `at` throws nlohmann's exception when a key is missing; `decode` turns that into a
    // `ReplayError`.
    m.random = wholeNumbers<std::uint32_t, std::tuple_size_v<engine::Random::State>>(j.at("random"));
    m.time = std::bit_cast<float>(wholeNumber<std::uint32_t>(j.at("time")));
    // Any 32 bits form some float, so not-a-number can turn up here. The test below is written
    // `!(accumulator >= 0)` because `accumulator < 0` would let it through.
    m.accumulator = std::bit_cast<float>(wholeNumber<std::uint32_t>(j.at("accumulator")));
    // The engine runs fixed steps until less than one is left over, so no frame ends with a whole step in
    // hand; a bigger one would never be worked off.
    if (!std::isfinite(m.time) || m.time < 0.0f || !(m.accumulator >= 0.0f) ||
        m.accumulator >= engine::Time::kFixedDeltaTime)
        throw ReplayError("the replay is damaged (a clock that no game has)");
    return m;
}

std::uint8_t flagsOf(const FrameInput& f) {
    std::uint8_t b = 0;
    // The pairs must agree with `inputOf`, which takes the same byte apart. A mouse button held
    // and pressed in this frame gives 4 + 8 = 12.
    const std::pair<bool, Flag> bits[] = {{f.paused, kPaused},       {f.muted, kMuted},     {f.mouse, kMouse},
                                          {f.mouseDown, kMouseDown}, {f.mouseUp, kMouseUp}, {f.space, kSpace},
                                          {f.spaceDown, kSpaceDown}, {f.spaceUp, kSpaceUp}};
    for (const auto& [on, bit] : bits)
        if (on) b |= bit;
    return b;
}

FrameInput inputOf(float dt, std::uint8_t flags, std::uint8_t touch) {
    FrameInput f;
    f.dt = dt;
    f.paused = flags & kPaused;
    f.muted = flags & kMuted;
    f.mouse = flags & kMouse;
    f.mouseDown = flags & kMouseDown;
    f.mouseUp = flags & kMouseUp;
    f.space = flags & kSpace;
    f.spaceDown = flags & kSpaceDown;
    f.spaceUp = flags & kSpaceUp;
    f.touchSupported = touch & kTouchSupported;
    f.touchBegan = touch & kTouchBegan;
    // The shift drops the two flag bits: 11 gives two fingers.
    f.touches = static_cast<std::uint8_t>(touch >> kFingerShift);
    return f;
}

void checkHeader(const Replay& r) {
    if (r.hero < 0 || r.hero >= kHeroCount) throw ReplayError("the replay is damaged (no such hero)");
    // A level is accepted when clamping leaves it unchanged, so the permitted range of each slot
    // stays in `clampPowerupLevel` alone.
    for (int slot = 0; slot < kPowerupCount; ++slot) {
        const int level = r.powerups[static_cast<std::size_t>(slot)];
        if (level != clampPowerupLevel(slot, level))
            throw ReplayError("the replay is damaged (no such powerup)");
    }
}

} // namespace

std::string ReplayFile::encode(const Replay& r) {
    // The ordered kind keeps the keys in the order they are added here, where the plain one would
    // sort them.
    nlohmann::ordered_json header;
    header["game"] = r.gameVersion;
    header["seed"] = r.seed;
    header["hero"] = r.hero;
    header["powerups"] = r.powerups;
    // Stored by name. The enum value is the index, so a new start needs its name at the same place
    // in `kStartNames`.
    header["start"] = kStartNames[static_cast<std::size_t>(r.start)];
    header["scene"] = moment(r.scene);
    header["run"] = moment(r.run);
    header["distance"] = r.ghost.distance;
    header["summary"] = r.summary;

    Writer w;
    w.bytes(kTag);
    w.u32(kFormatVersion);
    // The version and the summary must be valid UTF-8, or `dump` throws nlohmann's own exception.
    w.block(header.dump());
    w.block(r.profile);
    w.u32(static_cast<std::uint32_t>(r.frames.size()));
    for (const FrameRun& run : r.frames) {
        const FrameInput& f = run.input;
        w.u32(run.count);
        w.f32(f.dt);
        w.u8(flagsOf(f));
        // Capped because the shift leaves room for six bits only: 64 fingers would become 256,
        // which a byte cuts to 0.
        const std::uint8_t fingers = std::min(f.touches, kMaxFingers);
        w.u8(static_cast<std::uint8_t>((f.touchSupported ? kTouchSupported : 0) |
                                       (f.touchBegan ? kTouchBegan : 0) | (fingers << kFingerShift)));
    }
    w.u32(static_cast<std::uint32_t>(r.ghost.samples.size()));
    for (const PoseSample& p : r.ghost.samples) {
        w.f32(p.t);
        w.f32(p.x);
        w.f32(p.y);
        w.f32(p.angle);
    }
    // Worked out before its own four bytes are appended, so it covers everything from the tag to
    // the last pose. It has to stay the last thing written.
    w.u32(checksum(w.text()));
    return std::move(w.text());
}

Replay ReplayFile::decode(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) throw ReplayError("the file is too big to be a replay");
    // The 8 bytes are the version and the checksum, four each. This minimum also keeps
    // `bytes.size() - 4` further down from cutting into the tag or the version.
    if (bytes.size() < kTag.size() + 8 || bytes.substr(0, kTag.size()) != kTag)
        throw ReplayError("the file is not a replay");
    Reader in(bytes);
    in.bytes(kTag.size());
    // Compared before the checksum, so a replay in another format gets the message about its
    // version even if its other parts are laid out differently.
    const std::uint32_t version = in.u32();
    if (version != kFormatVersion)
        throw ReplayError("the replay has format version " + std::to_string(version) +
                          "; this game reads version " + std::to_string(kFormatVersion));
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(bytes.size() - 4));
    if (tail.u32() != checksum(body))
        throw ReplayError("the replay is damaged (its checksum does not match)");

    Replay r;
    try {
        const nlohmann::json h = platform::JsonReader::parseWhole(in.block(kMaxHeader));
        if (!h.is_object()) throw ReplayError("the replay is damaged (its header cannot be read)");
        r.gameVersion = h.at("game").get<std::string>();
        // Checked as soon as it is known, so a replay from another version is reported as that and
        // not as damage in some later field.
        if (r.gameVersion != RAMPFLIGHT_VERSION)
            throw ReplayError("the replay was flown with Rampflight " + platform::quoted(r.gameVersion) +
                              "; this is Rampflight " + RAMPFLIGHT_VERSION + ", whose flights may differ");
        r.seed = wholeNumber<std::uint64_t>(h.at("seed"));
        r.hero = wholeNumber<int>(h.at("hero"));
        r.powerups = wholeNumbers<int, kPowerupCount>(h.at("powerups"));
        const std::string start = h.at("start").get<std::string>();
        const auto named = std::ranges::find(kStartNames, start);
        if (named == kStartNames.end()) throw ReplayError("the replay is damaged (no such start)");
        // The position in the list is the enum value: "restart" is found at index 2, which is
        // `ReplayStart::Restart`.
        r.start = static_cast<ReplayStart>(named - kStartNames.begin());
        r.scene = momentOf(h.at("scene"));
        r.run = momentOf(h.at("run"));
        r.ghost.distance = wholeNumber<int>(h.at("distance"));
        r.summary = h.at("summary").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        throw ReplayError("the replay is damaged (its header cannot be read)");
    }
    checkHeader(r);
    // Copied, because the block is a view into the caller's bytes and the replay has to stand
    // without them.
    r.profile = std::string(in.block(kMaxProfile));

    const std::uint32_t runs = in.u32();
    long frames = 0;
    // The number of runs has no limit of its own. Each run takes ten bytes, so a count that is too
    // high meets the end of the input and `Reader` throws.
    for (std::uint32_t i = 0; i < runs; ++i) {
        const std::uint32_t count = in.u32();
        const float dt = in.f32();
        const std::uint8_t flags = in.u8();
        const std::uint8_t touch = in.u8();
        frames += count;
        // The total is tested after each run, so many runs cannot add up past 8640000 frames
        // unnoticed. The lengths must be ones the engine could have taken, from 0 to its longest
        // frame.
        if (count == 0 || frames > kMaxFrames || !std::isfinite(dt) || dt < 0.0f ||
            dt > engine::Time::kMaxDeltaTime)
            throw ReplayError("the replay is damaged (a frame that no game has)");
        r.frames.push_back({count, inputOf(dt, flags, touch)});
    }
    const std::uint32_t poses = in.u32();
    if (poses > kMaxPoses) throw ReplayError("the replay is damaged (too many ghost poses)");
    for (std::uint32_t i = 0; i < poses; ++i) {
        PoseSample p;
        p.t = in.f32();
        p.x = in.f32();
        p.y = in.f32();
        p.angle = in.f32();
        // `GhostTrack::at` expects the samples in order of time. Two equal times pass; a step back
        // is refused.
        const bool ordered = r.ghost.samples.empty() || p.t >= r.ghost.samples.back().t;
        if (!std::isfinite(p.t) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.angle) ||
            !ordered)
            throw ReplayError("the replay is damaged (a ghost pose out of place)");
        r.ghost.samples.push_back(p);
    }
    // Its value was compared at the start. It is read past here so that the next test can tell
    // whether anything lies between the last pose and the checksum.
    in.bytes(4); // the checksum
    if (!in.atEnd()) throw ReplayError("the replay is damaged (something follows its end)");
    return r;
}

} // namespace game
