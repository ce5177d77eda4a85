#pragma once

// Builds save streams byte by byte from the published record layout, without the game's writer, so that
// tests can state exactly what is on the wire and damage it in chosen ways.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace savetest {

inline std::string le(std::uint64_t v, int size) {
    std::string out;
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}
inline std::string i32(std::int32_t v) {
    return le(static_cast<std::uint32_t>(v), 4);
}
inline std::string f32(float v) {
    return le(std::bit_cast<std::uint32_t>(v), 4);
}
inline std::string f64(double v) {
    return le(std::bit_cast<std::uint64_t>(v), 8);
}

/// LengthPrefixedString: the length in 7-bit groups, low first, high bit set on all but the last.
inline std::string lps(const std::string& s) {
    std::string out;
    std::size_t n = s.size();
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
    return out + s;
}

/// Member names of the save record in stream order.
inline const std::vector<std::string>& memberNames() {
    static const std::vector<std::string> names = {
        "iohewfb", "euppleqw", "loerjhd", "ikkmsnk", "oyusssf", "tqyyhks", "qwsssqz", "pzjnvjs",
        "nouchsk", "uzkshwk",  "iekslok", "pliosma", "bjxchid", "mxznbvc", "ghczghj", "poipwiw",
        "asfagfa", "oheoihw",  "iouhwer", "pojknnd", "etrtrwe", "poihtre", "bvvcdfd", "nvbvbmv",
        "opityrt", "iuertpw",  "p1iqweq", "zdgasdf", "poipjll", "uoioklk", "rrwewee", "popikjk",
        "wwerfsd", "iuiuiue",  "oiouiyy", "qwqweru", "mndsfds", "tweywew", "qwrqrqw", "asdgdgs"};
    return names;
}

constexpr std::uint8_t kInt32 = 8;
constexpr std::uint8_t kSingle = 11;

struct Member {
    std::string name;
    std::uint8_t binaryType = 0; // Primitive
    std::uint8_t primitive = kInt32;
    std::string value; // the value's bytes as stored
};

/// A whole stream: header, library, class with members and types, values, end.
struct Stream {
    std::int32_t rootId = 1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;
    std::int32_t libraryId = 2;
    std::string library = "rampflight_game";
    std::int32_t objectId = 1;
    std::string className = "GameData";
    std::int32_t classLibraryId = 2;
    std::vector<Member> members;

    std::string bytes() const {
        std::string out;
        out += '\x00' + i32(rootId) + i32(-1) + i32(majorVersion) + i32(minorVersion);
        out += '\x0C' + i32(libraryId) + lps(library);
        out += '\x05' + i32(objectId) + lps(className) + i32(static_cast<std::int32_t>(members.size()));
        for (const Member& m : members) out += lps(m.name);
        for (const Member& m : members) out += static_cast<char>(m.binaryType);
        for (const Member& m : members) out += static_cast<char>(m.primitive);
        out += i32(classLibraryId);
        for (const Member& m : members) out += m.value;
        out += '\x0B';
        return out;
    }
};

/// The 40 members with Int32 values `ints` (38 of them, in order) and the two Single values.
inline Stream saveStream(const std::vector<std::int32_t>& ints, float alt, float air) {
    Stream s;
    std::size_t next = 0;
    for (const std::string& name : memberNames()) {
        if (name == "tweywew")
            s.members.push_back({name, 0, kSingle, f32(alt)});
        else if (name == "qwrqrqw")
            s.members.push_back({name, 0, kSingle, f32(air)});
        else
            s.members.push_back({name, 0, kInt32, i32(ints.at(next++))});
    }
    return s;
}

} // namespace savetest
