#pragma once

#include "game/replay/Replay.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

/// A replay file that cannot be played; the message says why in words a player understands.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The replay file: a small binary file, versioned, with a checksum.
///
/// Layout, little-endian: the 8-byte tag "RFREPLAY"; the format version (u32); a JSON header (u32 length,
/// then the text) with the game version, seed, hero, powerups, start, the two clock moments (floats as their
/// bit patterns, so they come back exactly) and the summary; the save file (u32 length, bytes); the frame
/// runs (u32 count, then per run: u32 frames, u32 frame length bits, u8 flags, u8 fingers); the ghost's poses
/// (u32 count, then four floats each); and a CRC-32 of everything before it.
class ReplayFile {
public:
    static constexpr std::uint32_t kFormatVersion = 1;
    /// Anything bigger is not a replay of this game.
    static constexpr std::size_t kMaxBytes = 8u << 20;

    static std::string encode(const Replay& replay);
    /// Refuses (throws `ReplayError`) a file that is damaged, cut short, of another format version or made
    /// by another version of the game, or whose values no jump could have.
    static Replay decode(std::string_view bytes);
};

} // namespace game
