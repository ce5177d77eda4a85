#pragma once

#include "platform/GameServices.hpp"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The game's achievements and leaderboard as the game services hold them, for `--print-services`.
class ServicesReport {
public:
    struct Named {
        std::string_view name; ///< the constant's name in GameServiceIds
        std::string_view id;
    };
    /// Every achievement of the game, grouped as on the achievements screen.
    static const std::array<Named, 25>& achievements();
    static Named leaderboard();

    /// One JSON document: every achievement with its progress and unlock time (locked ones at 0 and null),
    /// then the distance leaderboard with its best scores and their dates.
    static std::string toJson(const platform::GameServicesRecord& record);
};

} // namespace game
