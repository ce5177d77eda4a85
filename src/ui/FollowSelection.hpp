#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class ScrollRect;
}

namespace game {

/// Scrolls a list just far enough that its selected row is in view, so arrow keys can walk a list longer
/// than its window. Rows are the list content's direct children.
class FollowSelection : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> list;

protected:
    void lateUpdate() override;
};

} // namespace game
