#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu button to the maker's YouTube channel, on the web at once.
/// Hidden when the links configuration has no account for it.
class Youtube : public engine::Component {
public:
    void you();

protected:
    void awake() override;
};

} // namespace game
