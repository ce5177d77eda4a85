#pragma once

#include <string_view>

namespace game {

/// The cross-promotion's reports, both behind the consent gate: design events, and error events with the
/// severity info. Dropped when no analytics service is set up. Names are cut to 256 characters.
void promoEvent(std::string_view name, float value);
void promoError(std::string_view message);

} // namespace game
