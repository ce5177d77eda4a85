#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

class Storage;

/// The key-value preferences store: integer and string values under string keys, kept in memory and written
/// as one JSON object to "prefs.json" in the data folder by `save`.
///
/// A file that cannot be read or parsed is moved aside ("prefs.json.bad-<stamp>") and the store starts
/// empty; the damaged file is never written over. Entries of other JSON kinds are kept and written back as
/// they were (each on one line), but read as missing. Entries nested too deeply to read are left out, and
/// the file that held them is moved aside too, but the rest of the store is kept.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    /// Reads the store from `storage`'s data folder.
    explicit Prefs(Storage& storage);

    bool hasKey(std::string_view key) const;
    /// The integer under `key`, or `fallback` when there is none (or the value is not an integer).
    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    /// The string under `key`, or `fallback` when there is none (or the value is not a string).
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    /// Writes the whole store at once. False when it could not be written; the old file then stays.
    bool save();

private:
    std::string path() const;
    std::string text() const;
    /// Moves an unreadable file out of the way. False when it is still in the way.
    bool keepAside();

    Storage& storage_;
    nlohmann::json values_ = nlohmann::json::object();
    bool damagedFileInPlace_ = false;
};

} // namespace platform
