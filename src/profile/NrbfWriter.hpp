#pragma once

#include "profile/NrbfRecord.hpp"

#include <string>

namespace game {

/// Writes a class record of primitive members as a .NET remoting binary stream: the stream header (root 1),
/// the library record (id 2), the class record with member names and types (id 1), the values in member
/// order and the end record; what `NrbfReader` reads back.
class NrbfWriter {
public:
    static constexpr std::int32_t kRootId = 1;
    static constexpr std::int32_t kLibraryId = 2;

    static std::string write(const NrbfClassRecord& record);
};

} // namespace game
