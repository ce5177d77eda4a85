/*
 * Finds this row's place among the content's children, picks the neighbour the key points to and
 * scrolls by the least amount that shows it. At either end of the list, or when the content fits
 * the view, the scroll stays as it is.
 */
#include "ui/ListRow.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>

namespace game {

bool ListRow::onMove(engine::Vec2 direction) {
    engine::ScrollRect* scroll = list.get();
    if (!scroll || !scroll->content || direction.y == 0.0f) return false;
    engine::GameObject& content = scroll->content->gameObject();
    // Climbs to the ancestor directly under the content, the level that rows holds; null means
    // this row lies outside the list.
    const engine::GameObject* slot = &gameObject();
    while (slot && slot->parent() != &content) slot = slot->parent();
    if (!slot) return false;
    const auto& rows = content.children();
    const auto at = std::find(rows.begin(), rows.end(), slot) - rows.begin();
    const auto next = direction.y > 0.0f ? at - 1 : at + 1;
    if (next < 0 || next >= static_cast<long>(rows.size())) return false;
    auto* nextRect = rows[static_cast<std::size_t>(next)]->getComponent<engine::RectTransform>();
    auto* view = scroll->gameObject().getComponent<engine::RectTransform>();
    if (!nextRect || !view) return false;
    const float height = view->size().y;
    const float range = scroll->content->sizeDelta().y - height;
    if (range <= 0.0f) return false;
    // Offsets down from the content's top.
    const float shown = (1.0f - scroll->verticalNormalizedPosition()) * range;
    const float top = -nextRect->anchoredPosition().y;
    // With height 100 and shown 0, a row 30 high at top 90 gives max(min(0, 90), 20) = 20. A row
    // already in full view leaves shown unchanged.
    const float wanted = std::max(std::min(shown, top), top + nextRect->sizeDelta().y - height);
    if (wanted != shown) {
        scroll->stopMovement();
        scroll->setVerticalNormalizedPosition(1.0f - wanted / range);
    }
    return false; // the selection still moves, now onto a row in sight
}

} // namespace game
