#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The promotion panel's close button: fades the backdrop and the banner out and flies the character away;
/// the panel's own animation hides it afterwards.
class CloseCrossPromo : public engine::Component {
public:
    void close();
};

} // namespace game
