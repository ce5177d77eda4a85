#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The primitive kinds of the .NET remoting binary stream, with their wire codes.
enum class NrbfPrimitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// One primitive member value as stored. Fixed-size kinds keep their little-endian bytes in `bits` (zero
/// extended); Char and Decimal, which are stored as text, keep it in `text`.
struct NrbfValue {
    NrbfPrimitive type = NrbfPrimitive::Int32;
    std::uint64_t bits = 0;
    std::string text;

    static NrbfValue int32(std::int32_t v) {
        return {NrbfPrimitive::Int32, static_cast<std::uint32_t>(v), {}};
    }
    static NrbfValue single(float v) { return {NrbfPrimitive::Single, std::bit_cast<std::uint32_t>(v), {}}; }
};

/// Whether `code` names one of the kinds above.
bool isNrbfPrimitive(std::uint8_t code);
/// Bytes of a fixed-size kind's value; 0 for Char and Decimal, whose length is read from the stream.
std::size_t nrbfFixedSize(NrbfPrimitive type);
/// The kind's name as the format spells it ("Int32"), for messages.
const char* nrbfPrimitiveName(NrbfPrimitive type);

struct NrbfMember {
    std::string name;
    NrbfValue value;
};

/// A stream holding one class record whose members are all primitives: the only shape the save file uses.
struct NrbfClassRecord {
    std::string libraryName;
    std::string className;
    std::vector<NrbfMember> members;
};

} // namespace game
