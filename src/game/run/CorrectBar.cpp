/*
 * Chooses the sprite on every enable, so a changed mode shows next time.
 */
#include "game/run/CorrectBar.hpp"

#include "engine/ui/Image.hpp"
#include "game/run/ScoreManager.hpp"

namespace game {

void CorrectBar::onEnable() {
    if (auto* image = getComponent<engine::Image>())
        image->sprite = ScoreManager::multi != 0 ? multi : single;
}

} // namespace game
