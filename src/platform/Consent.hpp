#pragma once

#include <optional>

namespace platform {

/// The player's privacy consent as the ad network knows it.
class Consent {
public:
    virtual ~Consent() = default;

    /// The player agreed (or needs not agree) to personal information being collected.
    virtual bool canCollectPersonalInfo() const = 0;
    /// Whether GDPR applies to this player; no value until the ad network has found out.
    virtual std::optional<bool> gdprApplies() const = 0;
};

} // namespace platform
