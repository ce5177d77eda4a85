#pragma once

#include "platform/GameServices.hpp"

#include <string_view>

namespace game {

/// What the achievements and leaderboard buttons do: the click and its button event, then the screen, after
/// a sign-in of its own while none has completed yet. Whatever that sign-in's outcome, it counts as done.
void openServicesScreen(std::string_view buttonName, platform::GameServices::Screen screen);

} // namespace game
