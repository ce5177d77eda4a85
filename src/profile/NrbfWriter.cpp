/*
 * Serializes a class record by appending to one growing byte string, in the order in which
 * NrbfReader consumes it. Out supplies the little-endian and length-prefixed encodings, and write
 * lays down the records, with the members in four runs: names, type codes, primitive kinds,
 * values. The caller must fill the part of each value that its kind uses: text for Char and
 * Decimal, bits for the rest.
 */
#include "profile/NrbfWriter.hpp"

#include "profile/NrbfFormat.hpp"

namespace game {

namespace {

class Out {
public:
    void u8(std::uint8_t b) { bytes_.push_back(static_cast<char>(b)); }
    void littleEndian(std::uint64_t v, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void i32(std::int32_t v) { littleEndian(static_cast<std::uint32_t>(v), 4); }
    void record(nrbf::RecordType type) { u8(static_cast<std::uint8_t>(type)); }
    void raw(const std::string& s) { bytes_ += s; }
    /// Length in 7-bit groups, low group first, then the bytes.
    void lengthPrefixed(const std::string& s) {
        std::size_t n = s.size();
        do {
            // 300 is 0x12C: the low group 0x2C goes out as 0xAC because more follows, then 2 goes
            // out as 0x02. The loop body runs at least once, so an empty string still writes a
            // zero length byte.
            std::uint8_t group = n & 0x7F;
            n >>= 7;
            u8(n ? group | 0x80 : group);
        } while (n);
        raw(s);
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

} // namespace

std::string NrbfWriter::write(const NrbfClassRecord& record) {
    Out out;
    out.record(nrbf::RecordType::SerializedStreamHeader);
    out.i32(kRootId);
    out.i32(nrbf::kNoHeaderId);
    out.i32(nrbf::kMajorVersion);
    out.i32(nrbf::kMinorVersion);

    out.record(nrbf::RecordType::BinaryLibrary);
    out.i32(kLibraryId);
    out.lengthPrefixed(record.libraryName);

    out.record(nrbf::RecordType::ClassWithMembersAndTypes);
    // Must equal the root id in the header, or the reader refuses the stream.
    out.i32(kRootId);
    out.lengthPrefixed(record.className);
    out.i32(static_cast<std::int32_t>(record.members.size()));
    for (const NrbfMember& m : record.members) out.lengthPrefixed(m.name);
    for (std::size_t i = 0; i < record.members.size(); ++i) out.u8(nrbf::kBinaryTypePrimitive);
    for (const NrbfMember& m : record.members) out.u8(static_cast<std::uint8_t>(m.value.type));
    out.i32(kLibraryId);
    for (const NrbfMember& m : record.members) {
        if (m.value.type == NrbfPrimitive::Char) {
            // No length goes out, as the UTF-8 lead byte already tells the reader where the
            // character ends.
            out.raw(m.value.text);
        } else if (m.value.type == NrbfPrimitive::Decimal) {
            out.lengthPrefixed(m.value.text);
        } else {
            out.littleEndian(m.value.bits, nrbfFixedSize(m.value.type));
        }
    }

    out.record(nrbf::RecordType::MessageEnd);
    return out.take();
}

} // namespace game
