/*
 * Escapes text byte by byte, so a UTF-8 character outside ASCII becomes several \x escapes.
 */
#include "platform/Quoted.hpp"

namespace platform {

std::string quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(1, '\'');
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside `kHex`.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    out += '\'';
    return out;
}

} // namespace platform
