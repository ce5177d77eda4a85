// Lets the cross-promotion panel's buttons be pressed once it has opened.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// Lets the promotion panel's buttons be pressed once its opening animation has played.
class enableButtons : public engine::Component {
public:
    /// Every active button on this object and its descendants becomes interactive.
    void buttonsEnable();
};

} // namespace game
