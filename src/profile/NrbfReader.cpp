/*
 * Parses the save stream in one forward pass and turns a bad one into a message instead of a
 * record. parse asks one Cursor for each piece in wire order, and the Cursor checks the bytes left
 * before it moves its position. A failed check throws ParseError, which unwinds through the
 * helpers to NrbfReader::read and becomes the error text there. Member names, type codes,
 * primitive kinds and values lie in four separate runs, so parse walks the member list once for
 * each.
 */
#include "profile/NrbfReader.hpp"

#include "profile/NrbfFormat.hpp"

#include <cstdint>
#include <string>

namespace game {

namespace {

// Not derived from std::exception, so the handler in NrbfReader::read has to name it; other
// exceptions, such as a failed allocation, pass through that handler.
struct ParseError {
    std::string message;
};

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::size_t offset() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    // The reported offset is the position at the time of the throw: the start of an item that is
    // cut short, but just past a value that was read and then refused.
    [[noreturn]] void fail(const std::string& what) const {
        throw ParseError{"at byte " + std::to_string(pos_) + ": " + what};
    }

    std::uint8_t u8() {
        need(1, "a byte");
        return static_cast<std::uint8_t>(bytes_[pos_++]);
    }

    // size must be at most 8, since the shift reaches 8 * (size - 1) bits. The four bytes 2C 01 00
    // 00 give 0x2C + (0x01 << 8) = 300.
    std::uint64_t littleEndian(std::size_t size) {
        need(size, "a value");
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < size; ++i)
            v |= std::uint64_t{static_cast<std::uint8_t>(bytes_[pos_ + i])} << (8 * i);
        pos_ += size;
        return v;
    }

    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(4))); }

    std::string_view take(std::size_t n, const char* what) {
        need(n, what);
        std::string_view out = bytes_.substr(pos_, n);
        pos_ += n;
        return out;
    }

    /// A length-prefixed string: its length in 7-bit groups (at most five bytes, at most 2^31 - 1), then
    /// that many bytes.
    std::string lengthPrefixed(const char* what) {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = u8();
            // The fifth byte lands at bit 28, so only its low three bits fit a 31-bit length. The
            // mask also refuses its continuation bit, which is what ends the loop at five bytes.
            if (i == 4 && (b & 0xF8) != 0) fail(std::string("bad length of ") + what);
            length |= std::uint32_t{b & 0x7Fu} << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        return std::string(take(length, what));
    }

    void expectRecord(nrbf::RecordType type, const char* name) {
        std::size_t at = pos_;
        std::uint8_t got = u8();
        if (got != static_cast<std::uint8_t>(type)) {
            // Steps back so that the message points at the record's type byte, not past it.
            pos_ = at;
            fail(std::string("expected a ") + name + " record, found record type " + std::to_string(got));
        }
    }

private:
    void need(std::size_t n, const char* what) const {
        // Comparing with the remaining count avoids pos_ + n, which could wrap for a huge n.
        if (n > remaining()) fail(std::string("stream ends inside ") + what);
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// A Char is one character in UTF-8: the lead byte tells how many bytes follow.
std::string readChar(Cursor& in) {
    std::uint8_t lead = in.u8();
    // 0xC3 masked with 0xE0 is 0xC0, so one byte follows; a stray continuation byte such as 0x80
    // matches no pattern and gives 4, the mark for an invalid lead.
    std::size_t extra = lead < 0x80             ? 0
                        : (lead & 0xE0) == 0xC0 ? 1
                        : (lead & 0xF0) == 0xE0 ? 2
                        : (lead & 0xF8) == 0xF0 ? 3
                                                : 4;
    if (extra == 4) in.fail("bad UTF-8 character");
    std::string out(1, static_cast<char>(lead));
    for (std::size_t i = 0; i < extra; ++i) {
        std::uint8_t b = in.u8();
        if ((b & 0xC0) != 0x80) in.fail("bad UTF-8 character");
        out.push_back(static_cast<char>(b));
    }
    return out;
}

NrbfValue readValue(Cursor& in, NrbfPrimitive type) {
    NrbfValue v;
    v.type = type;
    if (type == NrbfPrimitive::Char) {
        v.text = readChar(in);
    } else if (type == NrbfPrimitive::Decimal) {
        v.text = in.lengthPrefixed("a Decimal");
    } else {
        v.bits = in.littleEndian(nrbfFixedSize(type));
    }
    return v;
}

NrbfClassRecord parse(Cursor& in) {
    in.expectRecord(nrbf::RecordType::SerializedStreamHeader, "stream header");
    const std::int32_t rootId = in.i32();
    in.i32(); // header id: only remoting calls use it
    const std::int32_t major = in.i32();
    const std::int32_t minor = in.i32();
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion)
        in.fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));

    NrbfClassRecord record;
    in.expectRecord(nrbf::RecordType::BinaryLibrary, "library");
    const std::int32_t libraryId = in.i32();
    record.libraryName = in.lengthPrefixed("the library name");

    in.expectRecord(nrbf::RecordType::ClassWithMembersAndTypes, "class");
    const std::int32_t objectId = in.i32();
    if (objectId != rootId) in.fail("the class record is not the stream's root object");
    record.className = in.lengthPrefixed("the class name");
    const std::int32_t count = in.i32();
    // Each member takes at least a name length, a type, a primitive kind and one value byte.
    if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / 4)
        in.fail("member count " + std::to_string(count) + " does not fit the stream");
    // Runs only after the bound above: with 40 bytes left, a count of 11 is refused because 40 / 4
    // is 10.
    record.members.resize(static_cast<std::size_t>(count));
    for (NrbfMember& m : record.members) m.name = in.lengthPrefixed("a member name");
    for (NrbfMember& m : record.members) {
        if (in.u8() != nrbf::kBinaryTypePrimitive)
            in.fail("member '" + m.name + "' is not a primitive value");
    }
    for (NrbfMember& m : record.members) {
        std::uint8_t code = in.u8();
        if (!isNrbfPrimitive(code))
            in.fail("member '" + m.name + "' has unknown primitive kind " + std::to_string(code));
        // Kept here until the values are reached, since the kind decides how many bytes readValue
        // takes.
        m.value.type = static_cast<NrbfPrimitive>(code);
    }
    if (in.i32() != libraryId) in.fail("the class names a library the stream does not hold");
    for (NrbfMember& m : record.members) m.value = readValue(in, m.value.type);

    in.expectRecord(nrbf::RecordType::MessageEnd, "end");
    if (in.remaining() != 0) in.fail("data after the end record");
    return record;
}

} // namespace

std::optional<NrbfClassRecord> NrbfReader::read(std::string_view bytes, std::string& error) {
    Cursor in(bytes);
    try {
        return parse(in);
    } catch (const ParseError& e) {
        error = e.message;
        return std::nullopt;
    }
}

} // namespace game
