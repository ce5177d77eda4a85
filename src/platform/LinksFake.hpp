#pragma once

#include "platform/LinkRules.hpp"
#include "platform/Links.hpp"

#include <set>
#include <string>
#include <vector>

namespace platform {

/// Test links: applies the desktop's rules and records what would have been opened, with a set of
/// installed bundle ids.
class LinksFake : public Links {
public:
    bool open(std::string_view url) override {
        asked.emplace_back(url);
        std::optional<std::string> link = desktopLink(url);
        if (!link) return false;
        opened.push_back(*link);
        return true;
    }
    bool isInstalled(std::string_view bundleId) override {
        return isReverseDomainName(bundleId) && installed.count(std::string(bundleId)) > 0;
    }

    std::vector<std::string> asked;
    std::vector<std::string> opened;
    std::set<std::string> installed;
};

} // namespace platform
