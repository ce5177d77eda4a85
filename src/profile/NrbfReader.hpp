#pragma once

#include "profile/NrbfRecord.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Reads a .NET remoting binary stream of the shape the save file has: the stream header, one library
/// record, one class record with member types whose members are all primitives, their values, the end
/// record, and nothing after it. Any library name and any primitive member kind is accepted; which class
/// and which members are wanted is the caller's business.
///
/// Never trusts the input: every length and count is checked against the bytes that are left before
/// anything is allocated for it, so damaged or hostile input fails quickly with a message.
class NrbfReader {
public:
    /// The record in `bytes`, or nothing with `error` saying what is wrong and at which byte.
    static std::optional<NrbfClassRecord> read(std::string_view bytes, std::string& error);
};

} // namespace game
