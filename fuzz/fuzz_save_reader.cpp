// Feeds arbitrary bytes to the save file reader: it must fail cleanly, never crash, hang or run out of
// memory, and whatever it accepts must survive a write and a second read unchanged.

#include "profile/NrbfReader.hpp"
#include "profile/NrbfWriter.hpp"
#include "profile/SaveFile.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto record = game::NrbfReader::read(bytes, error)) {
        const std::string again = game::NrbfWriter::write(*record);
        // Lengths may be written shorter than the input spelled them, so compare records, not bytes.
        auto reread = game::NrbfReader::read(again, error);
        if (!reread || game::NrbfWriter::write(*reread) != again) std::abort();
    }
    if (auto profile = game::SaveFile::decode(bytes, error)) {
        std::string error2;
        auto back = game::SaveFile::decode(game::SaveFile::encode(*profile), error2);
        if (!back || game::SaveFile::encode(*back) != game::SaveFile::encode(*profile)) std::abort();
    }
    return 0;
}
