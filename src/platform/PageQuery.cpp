/*
 * Turns a query string into command-line arguments by checking each name against fixed lists.
 * `pageCommand` cuts the text at '&' and '=' before `decode` runs, so an escaped separator stays
 * inside its name or value. A part that is refused adds a line to `refused` and does not stop the
 * parts after it. Nothing is kept between calls.
 */
#include "platform/PageQuery.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {

namespace {

constexpr std::array<std::string_view, 3> kSwitches = {"autoplay", "run", "headless"};
constexpr std::array<std::string_view, 10> kValued = {"hero",   "seed", "mode",    "jumps", "powerups",
                                                      "frames", "gdpr", "consent", "ads",   "services"};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// None for a broken escape ("%zz", "%4") or an escaped NUL.
std::optional<std::string> decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: for "%4", i + 2 is 2 and the size is 2, so
            // `hi` is -1 and `lo` follows without reading past the end.
            const int hi = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
            const int lo = hi >= 0 ? hexDigit(text[i + 2]) : -1;
            if (lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
            // "%26" gives 2 * 16 + 6 = 38, which is '&'.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool listed(const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

PageCommand pageCommand(std::string_view query) {
    PageCommand command;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::size_t start = 0;
    // `amp` is capped at the size, so the last part sets `start` to size + 1 and ends the loop:
    // "a&b" gives starts 0, 2 and 4.
    while (start <= query.size()) {
        const std::size_t amp = std::min(query.find('&', start), query.size());
        const std::string_view part = query.substr(start, amp - start);
        start = amp + 1;
        if (part.empty()) continue;
        const std::size_t eq = part.find('=');
        // Without '=', `eq` is npos and the whole part is the name. Only the first '=' splits, so
        // "seed=1=2" has the value "1=2".
        const std::optional<std::string> name = decode(part.substr(0, eq));
        // A bare name gets an empty value, not none, which is kept for broken escapes; "run" and
        // "run=" are thus treated alike.
        const std::optional<std::string> value =
            eq == std::string_view::npos ? std::optional<std::string>("") : decode(part.substr(eq + 1));
        const std::string shown(part);
        if (!name || !value) {
            command.refused.push_back("'" + shown + "': a broken %-escape");
        } else if (listed(kSwitches, *name)) {
            if (value->empty() || *value == "1")
                command.arguments.push_back("--" + *name);
            else
                command.refused.push_back("'" + shown + "': " + *name + " takes no value");
        } else if (*name == "promo-feed") {
            // Only switched off: an address from a link would choose what the game downloads.
            if (*value == "off") {
                command.arguments.push_back("--promo-feed");
                command.arguments.push_back("off");
            } else {
                command.refused.push_back("'" + shown + "': promo-feed takes only off");
            }
        } else if (listed(kValued, *name)) {
            if (value->empty()) {
                command.refused.push_back("'" + shown + "': " + *name + " needs a value");
            } else {
                command.arguments.push_back("--" + *name);
                command.arguments.push_back(*value);
            }
        } else {
            command.refused.push_back("'" + shown + "': not an option a page takes");
        }
    }
    return command;
}

} // namespace platform
