#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The promotion feed as the game reads it. Parsing never throws; each accessor gives none when its member
/// is missing or of the wrong kind, and the caller decides what that ends. Members not named here are
/// ignored.
class PromoFeed {
public:
    static PromoFeed parse(std::string_view text);

    /// False when the text is not JSON at all (or not an object, or nested too deeply to read).
    bool parsed() const { return parsed_; }
    /// The text form of `settings[0].on` (the JSON text for kinds without one); none when it is missing.
    std::optional<std::string> on() const;
    /// The element count of `apps`; none when it is not an array.
    std::optional<std::size_t> appCount() const;
    std::optional<std::string> bundleId(std::size_t app) const { return appText(app, "bundleId"); }
    std::optional<std::string> image(std::size_t app) const { return appText(app, "image"); }
    /// `apps[app].interval` read as a 32-bit signed decimal integer.
    std::optional<std::int32_t> interval(std::size_t app) const;

    /// A string's characters or a number's decimal digits; none for other kinds.
    static std::optional<std::string> textForm(const nlohmann::json& value);
    /// A 32-bit signed decimal integer: an optional minus and digits, nothing else, in range.
    static std::optional<std::int32_t> parseInt32(std::string_view text);

private:
    std::optional<std::string> appText(std::size_t app, const char* member) const;
    const nlohmann::json* member(const nlohmann::json& object, const char* name) const;

    nlohmann::json doc_;
    bool parsed_ = false;
};

} // namespace game
