#include "platform/Prefs.hpp"

#include "platform/JsonReader.hpp"
#include "platform/Storage.hpp"

#include <limits>

namespace platform {

namespace {

// The result points into `values`, so use it before the store changes.
const nlohmann::json* lookup(const nlohmann::json& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

// Strings that are not UTF-8 are replaced rather than making the whole save fail.
std::string compact(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Prefs::Prefs(Storage& storage) : storage_(storage) {
    bool trimmed = false;
    try {
        const std::string file = path();
        if (!storage_.exists(file)) return;
        JsonReader::Result parsed = JsonReader::parse(storage_.readFile(file));
        if (parsed.value.is_object()) {
            values_ = std::move(parsed.value);
            if (!parsed.trimmed) return;
            trimmed = true;
        }
    } catch (const std::exception&) {
        // Unreadable or not JSON: handled below like a file of the wrong shape.
    }
    damagedFileInPlace_ = true;
    // What nested too deeply was left out: the file as it was is kept aside, and what is left takes its
    // place at once, or a run that saves nothing would leave the player's settings only in the copy.
    if (keepAside() && trimmed) save();
}

std::string Prefs::path() const {
    return storage_.dataPath() + "/" + kFileName;
}

bool Prefs::keepAside() {
    if (!damagedFileInPlace_) return true;
    try {
        const std::string file = path();
        // If the file has gone in the meantime, nothing is in the way and the flag can be cleared.
        if (storage_.exists(file)) storage_.moveAside(file);
        damagedFileInPlace_ = false;
    } catch (const StorageError&) {
        return false;
    }
    return true;
}

bool Prefs::hasKey(std::string_view key) const {
    return lookup(values_, key) != nullptr;
}

int Prefs::getInt(std::string_view key, int fallback) const {
    const nlohmann::json* v = lookup(values_, key);
    if (!v || !v->is_number_integer()) return fallback;
    // The parser stores non-negative integers as unsigned. Read as int64, 2^64 - 1 would turn into
    // -1 and pass the range check below; here it gives `fallback`, as does 3000000000.
    if (v->is_number_unsigned()) {
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                                : fallback;
    }
    auto i = v->get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(i);
}

void Prefs::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* v = lookup(values_, key);
    if (!v || !v->is_string()) return std::string(fallback);
    return v->get<std::string>();
}

void Prefs::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
}

void Prefs::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::string Prefs::text() const {
    // One entry a line, each value in its shortest form: values the game did not write (whatever another
    // program left in the file) are kept, but never spread over lines of indentation.
    std::string out = "{";
    const char* separator = "\n  ";
    for (const auto& [key, value] : values_.items()) {
        out += separator;
        separator = ",\n  ";
        out += compact(nlohmann::json(key)) + ": " + compact(value);
    }
    out += values_.empty() ? "}\n" : "\n}\n";
    return out;
}

bool Prefs::save() {
    if (!keepAside()) return false;
    try {
        storage_.writeFile(path(), text());
    } catch (const StorageError&) {
        return false;
    }
    return true;
}

} // namespace platform
