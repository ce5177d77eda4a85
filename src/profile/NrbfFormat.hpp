#pragma once

#include <cstdint>

namespace game::nrbf {

// Wire constants of the .NET remoting binary stream shared by the reader and the writer.

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

/// BinaryTypeEnum code of a member stored as a primitive value.
constexpr std::uint8_t kBinaryTypePrimitive = 0;

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
/// Streams written by a formatter, not a remoting call, carry -1 as header id.
constexpr std::int32_t kNoHeaderId = -1;

} // namespace game::nrbf
