/*
 * Reads the promotion feed out of JSON text and answers questions about it, turning whatever does
 * not fit into none. parse keeps the whole document, and each accessor walks it again from the
 * root. The accessors for apps share one path, which ends in a text form; interval then reads that
 * text as a number, so 30 and "30" count alike.
 */
#include "promo/PromoFeed.hpp"

#include "platform/JsonReader.hpp"

#include <charconv>

namespace game {

PromoFeed PromoFeed::parse(std::string_view text) {
    PromoFeed feed;
    feed.doc_ = platform::JsonReader::parseWhole(text);
    feed.parsed_ = feed.doc_.is_object();
    return feed;
}

// The result points into `object` and must not outlive it.
const nlohmann::json* PromoFeed::member(const nlohmann::json& object, const char* name) const {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> PromoFeed::textForm(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // dump writes 30 as "30" but 30.0 as "30.0", which parseInt32 then refuses.
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

std::optional<std::int32_t> PromoFeed::parseInt32(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars skips no blanks and takes no plus sign, and stopping before the end counts as
    // failure: "30" gives 30, while "30s", "3.5" and "2147483648" give none.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<std::string> PromoFeed::on() const {
    const nlohmann::json* settings = member(doc_, "settings");
    if (!settings || !settings->is_array() || settings->empty()) return std::nullopt;
    const nlohmann::json* on = member((*settings)[0], "on");
    if (!on) return std::nullopt;
    // Any other kind (true, null, a list) is a switch that is not "1": off, not a broken feed.
    return textForm(*on).value_or(on->dump());
}

std::optional<std::size_t> PromoFeed::appCount() const {
    const nlohmann::json* apps = member(doc_, "apps");
    if (!apps || !apps->is_array()) return std::nullopt;
    return apps->size();
}

std::optional<std::string> PromoFeed::appText(std::size_t app, const char* name) const {
    const nlohmann::json* apps = member(doc_, "apps");
    if (!apps || !apps->is_array() || app >= apps->size()) return std::nullopt;
    const nlohmann::json* value = member((*apps)[app], name);
    return value ? textForm(*value) : std::nullopt;
}

std::optional<std::int32_t> PromoFeed::interval(std::size_t app) const {
    const std::optional<std::string> text = appText(app, "interval");
    return text ? parseInt32(*text) : std::nullopt;
}

} // namespace game
