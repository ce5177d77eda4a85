#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu button to the maker's YouTube channel, on the web at once.
class Youtube : public engine::Component {
public:
    void you();
};

} // namespace game
