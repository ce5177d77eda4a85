#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu's leaderboard button: opens the game services' screen of all leaderboards.
class LoadLeaderboard : public engine::Component {
public:
    // The name is the one the scene data binds.
    void loadLeaderbaord();
};

} // namespace game
