#pragma once

#include "platform/ConsentSettings.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The system's time zone name ("Europe/Vilnius"): TZ, else /etc/timezone, else where /etc/localtime
/// points. Empty when none of them says.
std::string systemTimeZone(const EnvLookup& env);

/// Whether GDPR applies, guessed from a time zone name: true for European zones, no value for any other
/// (the player may still be in Europe).
std::optional<bool> gdprFromTimeZone(std::string_view zone);

} // namespace platform
