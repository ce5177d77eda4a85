#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {
class ScrollRect;
}

namespace game {

/// A row of a scrolling list that the arrow keys can walk. What is scrolled out of sight cannot be
/// navigated to, so before the selection moves on, the list scrolls the next row into view.
/// The row's object is a direct child of the list's content, or lies under one.
class ListRow : public engine::Selectable {
public:
    engine::Ref<engine::ScrollRect> list;

    bool onMove(engine::Vec2 direction) override;
};

} // namespace game
