#pragma once

#include "engine/core/Sequence.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// Opens `deepLink`, waits `wait` seconds and opens `webPage` unless `leftApp` was set meanwhile (the app
/// that took the link sent the game to the background). Clears `leftApp` first and when it stops.
///
/// `leftApp` belongs to the component that runs the sequence, so it lives as long as the sequence does.
engine::Sequence openAppThenWeb(bool& leftApp, std::string deepLink, float wait, std::string webPage,
                                std::function<void(std::string_view)> open);

} // namespace game

namespace game {

/// Opens `url` through the platform's links; a refused link or a missing service opens nothing, silently.
void openLink(std::string_view url);

} // namespace game
