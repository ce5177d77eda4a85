/*
 * Converts between GameData and the bytes of the save file, with GameData::members() as the table
 * for both directions. encode emits the slots in table order as Int32 or Single. decode lets
 * NrbfReader parse the whole stream first, then finds each member's slot by name, converts the
 * value through asInt or asFloat and stores it. A failed check returns an empty result with the
 * reason in error, so a caller never gets a half-filled record.
 */
#include "profile/SaveFile.hpp"

#include "profile/NrbfReader.hpp"
#include "profile/NrbfWriter.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// Flipping the sign bit and then subtracting it spreads it upward: for width 8, 0xFF becomes 0x7F,
// and 0x7F - 0x80 is -1, while 0x05 becomes 0x85 and returns to 5.
std::int64_t signExtend(std::uint64_t bits, int width) {
    const std::uint64_t sign = std::uint64_t{1} << (width - 1);
    return static_cast<std::int64_t>((bits ^ sign) - sign);
}

/// The value of an integer or Boolean member, if it has one that fits 64 signed bits.
std::optional<std::int64_t> integerValue(const NrbfValue& v) {
    switch (v.type) {
    case NrbfPrimitive::Boolean:
        return v.bits != 0 ? 1 : 0;
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::UInt16:
    case NrbfPrimitive::UInt32:
        // These bits were zero extended, so the largest, 4294967295, stays positive.
        return static_cast<std::int64_t>(v.bits);
    case NrbfPrimitive::SByte:
        return signExtend(v.bits, 8);
    case NrbfPrimitive::Int16:
        return signExtend(v.bits, 16);
    case NrbfPrimitive::Int32:
        return signExtend(v.bits, 32);
    case NrbfPrimitive::Int64:
        return static_cast<std::int64_t>(v.bits);
    case NrbfPrimitive::UInt64:
        if (v.bits > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(v.bits);
    default:
        return std::nullopt;
    }
}

// Goes through 64 bits so that the range test sees the true value: a UInt32 of 3000000000 is
// refused, not wrapped to a negative int.
std::optional<int> asInt(const NrbfValue& v) {
    auto i = integerValue(v);
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*i);
}

std::optional<float> asFloat(const NrbfValue& v) {
    if (v.type == NrbfPrimitive::Single) return std::bit_cast<float>(static_cast<std::uint32_t>(v.bits));
    if (v.type == NrbfPrimitive::Double) {
        const double d = std::bit_cast<double>(v.bits);
        // NaN differs from itself, so the round-trip test below would refuse it.
        if (std::isnan(d)) return std::numeric_limits<float>::quiet_NaN();
        const float f = static_cast<float>(d);
        // 0.5 survives the round trip; the double 0.1 does not, as the nearest float differs from
        // it.
        if (static_cast<double>(f) != d) return std::nullopt;
        return f;
    }
    auto i = integerValue(v);
    if (!i) return std::nullopt;
    // Every int64 lies within float range; the round trip is exact only when the float holds it.
    const float f = static_cast<float>(*i);
    // Values near the int64 maximum round up to 2^63, which cannot be cast back, so that is tested
    // first. 16777217 becomes 16777216 and is refused.
    if (f >= 0x1p63f || static_cast<std::int64_t>(f) != *i) return std::nullopt;
    return f;
}

template <class T> bool store(std::optional<T> value, T& field) {
    if (!value) return false;
    field = *value;
    return true;
}

} // namespace

std::string SaveFile::encode(const GameData& data) {
    NrbfClassRecord record{kLibraryName, kClassName, {}};
    record.members.reserve(GameData::kMemberCount);
    for (const auto& m : GameData::members()) {
        record.members.push_back(
            {m.name, m.asInt ? NrbfValue::int32(data.*m.asInt) : NrbfValue::single(data.*m.asFloat)});
    }
    return NrbfWriter::write(record);
}

std::optional<GameData> SaveFile::decode(std::string_view bytes, std::string& error) {
    std::optional<NrbfClassRecord> record = NrbfReader::read(bytes, error);
    if (!record) return std::nullopt;
    if (record->className != kClassName) {
        error = "the root object is a '" + record->className + "', not a " + kClassName;
        return std::nullopt;
    }
    const auto& slots = GameData::members();
    GameData data = GameData::zeroed();
    std::array<bool, GameData::kMemberCount> seen{};
    for (const NrbfMember& member : record->members) {
        std::size_t i = 0;
        while (i < slots.size() && member.name != slots[i].name) ++i;
        if (i == slots.size()) {
            error = "unknown member '" + member.name + "'";
            return std::nullopt;
        }
        if (seen[i]) {
            error = "member '" + member.name + "' appears twice";
            return std::nullopt;
        }
        seen[i] = true;
        // The slot, not the stream, picks the conversion; store leaves the field alone when the
        // conversion has no result.
        const bool fits = slots[i].asInt ? store(asInt(member.value), data.*slots[i].asInt)
                                         : store(asFloat(member.value), data.*slots[i].asFloat);
        if (!fits) {
            error = "member '" + member.name + "' holds a " + nrbfPrimitiveName(member.value.type) +
                    " that does not fit a" + (slots[i].asInt ? "n Int32" : " Single");
            return std::nullopt;
        }
    }
    return data;
}

} // namespace game
