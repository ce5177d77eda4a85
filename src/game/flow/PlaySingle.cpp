/*
 * Waits each frame for a tap, then closes its panel and starts the countdown.
 */
#include "game/flow/PlaySingle.hpp"

#include "engine/core/Input.hpp"
#include "game/flow/RunStart.hpp"
#include "game/run/counter.hpp"
#include "ui/ButtonPress.hpp"
#include "ui/Sounds.hpp"

namespace game {

void PlaySingle::update() {
    using engine::Input;
    const bool tapped = Input::getMouseButtonUp(0) || Input::getKeyDown(engine::Key::Space) ||
                        (Input::touchSupported() && Input::touchCount() > 0);
    if (!tapped) return;
    Sounds::PlayClick();
    hideParent(*this);
    beginCountdown(ingame.get(), cnt.get());
}

} // namespace game
