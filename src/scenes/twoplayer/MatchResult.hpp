#pragma once

#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}

namespace game {
class multiResult;
}

namespace scenes {

/// The match result window: the verdict, a table of both players' three jumps and totals, and a tap hint.
struct MatchResult {
    engine::Ref<engine::GameObject> root;
    engine::Ref<game::multiResult> table;
};

/// Builds the window, hidden, under the canvas `parent`.
MatchResult buildMatchResult(engine::GameObject& parent);

} // namespace scenes
