// Feeds arbitrary bytes to the replay reader, with a checksum that matches so that the reader goes past it:
// it must refuse cleanly, never crash, hang or run out of memory, and whatever it accepts must survive a
// write and a second read unchanged.

#include "game/replay/ReplayFile.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <zlib.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto crc = static_cast<std::uint32_t>(crc32(0L, data, static_cast<uInt>(size)));
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(crc >> (8 * i)));
    try {
        const game::Replay replay = game::ReplayFile::decode(bytes);
        const std::string again = game::ReplayFile::encode(replay);
        if (game::ReplayFile::encode(game::ReplayFile::decode(again)) != again) std::abort();
    } catch (const game::ReplayError&) {
    }
    return 0;
}
