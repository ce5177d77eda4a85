#pragma once

#include <string_view>

namespace platform {

/// Opening addresses outside the game and asking whether another app is installed.
class Links {
public:
    virtual ~Links() = default;

    /// Opens `url` if its scheme is allowed (see LinkRules.hpp). False when it was refused or could not be
    /// handed to the system; nothing is opened then.
    virtual bool open(std::string_view url) = 0;
    /// Whether the app with this bundle id is installed. Ids that are not plain reverse-domain names are not.
    virtual bool isInstalled(std::string_view bundleId) = 0;
};

} // namespace platform
