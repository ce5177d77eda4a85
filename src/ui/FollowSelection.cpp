/*
 * Each late update climbs from the selected object to the content's direct child that holds it,
 * then compares that row with the window, both as offsets down from the content's top. The scroll
 * position is written only when the row sticks out.
 */
#include "ui/FollowSelection.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

namespace game {

void FollowSelection::lateUpdate() {
    engine::ScrollRect* scroll = list.get();
    engine::EventSystem* events = engine::EventSystem::current();
    if (!scroll || !scroll->content || !events) return;
    engine::GameObject* row = events->currentSelectedGameObject();
    engine::GameObject& content = scroll->content->gameObject();
    while (row && row->parent() != &content) row = row->parent();
    auto* rowRect = row ? row->getComponent<engine::RectTransform>() : nullptr;
    auto* view = scroll->gameObject().getComponent<engine::RectTransform>();
    if (!rowRect || !view) return;
    // How far the list can scroll. Zero or less means everything fits, and returning then also
    // keeps the division below valid.
    const float range = scroll->content->sizeDelta.y - view->size().y;
    if (range <= 0.0f) return;
    // Offsets down from the content's top.
    const float shown = (1.0f - scroll->verticalNormalizedPosition()) * range;
    const float top = -rowRect->anchoredPosition.y;
    const float bottom = top + rowRect->sizeDelta.y;
    // Scrolls up to a row above the window or down to one below it. With a 400 window, a 1000
    // content, shown 100 and a row from 550 to 610, wanted becomes 210 and the position 1 -
    // 210/600 = 0.65. For a row taller than the window the bottom edge wins, as it is applied
    // last.
    float wanted = std::min(shown, top);
    wanted = std::max(wanted, bottom - view->size().y);
    // Exact comparison is fine: for a row in view, min and max hand back `shown` itself.
    if (wanted == shown) return;
    scroll->stopMovement();
    scroll->setVerticalNormalizedPosition(1.0f - wanted / range);
}

} // namespace game
