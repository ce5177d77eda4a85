#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

/// Every JSON text the game reads from a file or a download goes through here.
///
/// Arrays and objects nest no deeper than `kMaxDepth`: none of the game's files comes near it, while a text
/// nested many thousands deep would overflow the stack when the game walks, prints or writes it.
class JsonReader {
public:
    static constexpr int kMaxDepth = 64;

    struct Result {
        /// Discarded (`is_discarded`) when the text is not JSON.
        nlohmann::json value;
        /// Whether arrays or objects nested deeper than `kMaxDepth` were left out of `value`.
        bool trimmed = false;
    };

    /// Parses `text`, leaving out what nests too deeply, so that the rest can still be used. Never throws.
    static Result parse(std::string_view text);
    /// The parsed text, or a discarded value when it is not JSON or nests too deeply. Never throws.
    static nlohmann::json parseWhole(std::string_view text);
};

} // namespace platform
