#include "shop/Prefs.hpp"

#include "engine/core/Input.hpp"

namespace game {

bool Prefs::tapto() {
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::getTouch(i).phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

} // namespace game
