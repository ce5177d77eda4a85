#pragma once

#include "engine/core/Component.hpp"

namespace game {

class counter;

/// The turn panel's continue control, on a child of the panel: the primary mouse button or the space key
/// going down, or a finger on a touch screen, closes the panel and starts the countdown of the next jump.
class PlayMulti : public engine::Component {
public:
    /// The run's countdown (scene data).
    engine::Ref<game::counter> counter;

protected:
    void update() override;
};

} // namespace game
