#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Longest address handed to the system.
inline constexpr std::size_t kMaxLinkLength = 2048;

/// A plain reverse-domain name ("com.example.game"): two or more dot-separated labels of ASCII letters,
/// digits and underscores, each starting with a letter, at most 255 characters in all. Nothing else may
/// become part of a path or a command.
bool isReverseDomainName(std::string_view id);

/// A name on a social network as it may go into a deep link or a profile address: 1 to
/// `kMaxAccountName` ASCII letters, digits and underscores. Anything else could reach another page, an
/// account's login part or the opener's own options.
inline constexpr std::size_t kMaxAccountName = 64;
bool isAccountName(std::string_view name);

/// What the desktop actually opens for `url`, or none when it is refused: http and https as they are; the
/// deep links the game uses (fb, twitter, instagram) as they are; a store link "market://details?id=X"
/// with X a reverse-domain name as the store's web page for X; a publisher search "market://search?q=pub:P"
/// with P of ASCII letters, digits and underscores as the store's web search for P. Anything else, anything
/// over `kMaxLinkLength` and anything with spaces, control characters or a shell's special characters is
/// refused.
std::optional<std::string> desktopLink(std::string_view url);

/// What a web page opens for `url` in a new tab: what the desktop opens, when that is an https address. A
/// page cannot hand deep links to other apps, and plain http would leave a secure page.
std::optional<std::string> browserLink(std::string_view url);

} // namespace platform
