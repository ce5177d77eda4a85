#pragma once

#include "services/SocialAccounts.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

/// The links configuration installed with the game (links.json): the maker's social accounts and the
/// cross-promotion feed. A packager who runs these fills it in; as shipped every entry is empty, so the game
/// reaches no host and shows no link of its own.
struct LinksConfig {
    SocialAccounts accounts;
    /// Address of the promotion feed; empty: off.
    std::string promoFeed;

    /// Reads `file`. A missing file is an empty configuration. A file that cannot be read or parsed, or an
    /// entry that is not a plain name (or, for the feed, an http or https address the game would open),
    /// leaves that part empty and adds a line to `warnings`: a damaged configuration never stops the game.
    static LinksConfig load(const std::filesystem::path& file, std::vector<std::string>& warnings);
};

} // namespace game
