#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu button to the store's list of the maker's apps. It reports no button event.
/// Hidden when the links configuration has no account for it.
class MoreGames : public engine::Component {
public:
    void more();

protected:
    void awake() override;
};

} // namespace game
