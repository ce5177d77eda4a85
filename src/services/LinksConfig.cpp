/*
 * Reads the links file into a configuration that starts out empty and is filled entry by entry.
 * Checks on the whole file come first, from its type through its size to its JSON form; a missing
 * file returns the empty configuration silently, and a failed check returns it with a warning.
 * After that each entry stands alone: a bad one is skipped with a warning and the others still
 * load.
 */
#include "services/LinksConfig.hpp"

#include "platform/LinkRules.hpp"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

namespace game {

namespace {

// A hand-written configuration is a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxFileSize = 64 * 1024;
constexpr std::size_t kMaxNameLength = 100;

// Names become part of web addresses and app links: letters, digits, dots, dashes and underscores only.
bool plainName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The store's search takes letters, digits and underscores.
bool storeName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

bool webAddress(const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && platform::desktopLink(url);
}

} // namespace

LinksConfig LinksConfig::load(const std::filesystem::path& file, std::vector<std::string>& warnings) {
    LinksConfig config;
    const auto warn = [&](const std::string& what) {
        warnings.push_back("links configuration " + file.string() + ": " + what);
    };
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Tested before the error code, which may also be set for a missing file; the other way round,
    // a plain absence could end in a warning.
    if (status.type() == std::filesystem::file_type::not_found) return config;
    // A FIFO or a device would block or never end.
    if (error || status.type() != std::filesystem::file_type::regular) {
        warn("not a regular file; every link stays off");
        return config;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileSize) {
        warn("unreadable or too large; every link stays off");
        return config;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        warn("could not be opened; every link stays off");
        return config;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so the check below catches it together with valid JSON of another kind, such as an
    // array.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        warn("not a JSON object; every link stays off");
        return config;
    }
    // Copies one string entry once its check accepts it. Each early return leaves the target at
    // its empty default, and an absent or empty entry gives no warning because that is how a link
    // is left unset.
    const auto entry = [&](const char* key, std::string& into, bool (*valid)(const std::string&)) {
        const auto it = json.find(key);
        if (it == json.end()) return;
        if (!it->is_string()) {
            warn(std::string(key) + " is not a string; it stays off");
            return;
        }
        const std::string value = it->get<std::string>();
        if (value.empty()) return;
        if (!valid(value)) {
            warn(std::string(key) + " \"" + value + "\" is refused; it stays off");
            return;
        }
        into = value;
    };
    entry("promoFeed", config.promoFeed, webAddress);
    entry("facebookProfileId", config.accounts.facebookProfileId, plainName);
    entry("facebookPage", config.accounts.facebookPage, plainName);
    entry("twitterAccount", config.accounts.twitterAccount, plainName);
    entry("youtubeChannel", config.accounts.youtubeChannel, plainName);
    entry("storePublisher", config.accounts.publisher, storeName);
    return config;
}

} // namespace game
