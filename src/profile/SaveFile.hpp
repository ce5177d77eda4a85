#pragma once

#include "profile/GameData.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The save file's contents: a `GameData` record as a .NET remoting binary stream, 622 bytes as written.
///
/// Reading binds members by name in any order; a member the stream lacks reads as 0. It fails on another
/// root class, on a member that is not one of the 40, on a member given twice, and on a value that does not
/// fit its field exactly: integer kinds fit an integer field when in range, and fit a float field when the
/// float holds them exactly, as does a Double; any other kind fails.
class SaveFile {
public:
    /// Appended to the data folder's path.
    static constexpr const char* kFileName = "/ZOPH.dat";
    /// The code library that defines the record: this game's.
    static constexpr const char* kLibraryName = "rampflight_game";
    static constexpr const char* kClassName = "GameData";

    static std::string encode(const GameData& data);
    /// The record in `bytes`, or nothing with `error` telling why.
    static std::optional<GameData> decode(std::string_view bytes, std::string& error);
};

} // namespace game
