/*
 * Decides by text checks alone which addresses may leave the game, and in what form. `desktopLink`
 * screens length and characters first, then rewrites store and publisher links into web pages and
 * lets the other allowed schemes through unchanged. `browserLink` narrows that result to https. A
 * refusal is an empty optional.
 */
#include "platform/LinkRules.hpp"

#include <algorithm>
#include <array>

namespace platform {

namespace {

constexpr std::string_view kStorePrefix = "market://details?id=";
constexpr std::string_view kStoreWebPage = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view kPublisherPrefix = "market://search?q=pub:";
constexpr std::string_view kPublisherWebPage = "https://play.google.com/store/search?q=pub:";
constexpr std::array<std::string_view, 5> kAllowedSchemes = {"http://", "https://", "fb://", "twitter://",
                                                             "instagram://"};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLabelChar(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool isReverseDomainName(std::string_view id) {
    if (id.empty() || id.size() > 255) return false;
    int labels = 0;
    std::size_t start = 0;
    // The bound includes the end itself, so a trailing dot yields an empty last label and is
    // refused. "com.example" takes labels at 0 and 4, then start = 12 ends the loop with two.
    while (start <= id.size()) {
        const std::size_t dot = std::min(id.find('.', start), id.size());
        const std::string_view label = id.substr(start, dot - start);
        if (label.empty() || !isAsciiLetter(label[0]) ||
            !std::all_of(label.begin(), label.end(), isLabelChar))
            return false;
        ++labels;
        start = dot + 1;
    }
    return labels >= 2;
}

bool isAccountName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxAccountName &&
           std::all_of(name.begin(), name.end(), isLabelChar);
}

std::optional<std::string> desktopLink(std::string_view url) {
    if (url.empty() || url.size() > kMaxLinkLength) return std::nullopt;
    // Printable ASCII only, and none of a shell's special characters: no shell runs here, but the opener
    // on the other side is often a script.
    constexpr std::string_view kShellSpecial = "`$;|&<>\\'\"(){}*!";
    // Bytes beyond ASCII fail either way: as negative values where char is signed, as values above
    // 126 where it is not.
    if (!std::all_of(url.begin(), url.end(), [&](char c) {
            return c > ' ' && c < 127 && kShellSpecial.find(c) == std::string_view::npos;
        }))
        return std::nullopt;
    if (startsWithNoCase(url, kStorePrefix)) {
        // The prefix matches in any case, but the id keeps its own. Checking it as a plain name
        // stops it from adding further parts to the web address.
        const std::string_view id = url.substr(kStorePrefix.size());
        if (!isReverseDomainName(id)) return std::nullopt;
        return std::string(kStoreWebPage) + std::string(id);
    }
    if (startsWithNoCase(url, kPublisherPrefix)) {
        const std::string_view name = url.substr(kPublisherPrefix.size());
        if (name.empty() || !std::all_of(name.begin(), name.end(), isLabelChar)) return std::nullopt;
        return std::string(kPublisherWebPage) + std::string(name);
    }
    for (std::string_view scheme : kAllowedSchemes)
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return std::string(url);
    return std::nullopt;
}

std::optional<std::string> browserLink(std::string_view url) {
    std::optional<std::string> link = desktopLink(url);
    if (!link || !startsWithNoCase(*link, "https://")) return std::nullopt;
    return link;
}

} // namespace platform
