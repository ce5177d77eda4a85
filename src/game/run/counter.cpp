#include "game/run/counter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/run/CameraFollow.hpp"
#include "game/run/GiraffeControl.hpp"
#include "ui/Sounds.hpp"

#include <cmath>
#include <string>

namespace game {

namespace {
constexpr int kBeepSource = 0;
constexpr int kStartSource = 1;
constexpr float kLength = 3.0f;
// The hero starts down the ramp this long before the countdown ends, while input is still blocked.
constexpr float kWakeBeforeEnd = 0.6f;
} // namespace

// Clears the flags so that the next countdown beeps again.
void counter::onEnable() {
    three = false;
    two = false;
    one = false;
}

void counter::beep(bool& played, float threshold) {
    // `two` fires once the timer reaches 1 s, as 3 - 1 <= 2; the flag stops repeats on later
    // frames.
    if (kLength - timer <= threshold && !played) {
        played = true;
        Sounds::PlayOnce(Sounds::slot(&gameObject(), kBeepSource));
    }
}

void counter::wakeHero() {
    if (!follow || !follow->player) return;
    engine::GameObject& hero = follow->player->gameObject();
    auto* control = hero.getComponentInChildren<GiraffeControl>(true);
    if (!control || control->enabled()) return;
    control->setEnabled(true);
    // The hero's only particles are its smoke.
    if (auto* smoke = hero.getComponentInChildren<engine::ParticleSystem>(true)) smoke->setEnabled(true);
}

void counter::update() {
    timer += engine::Time::deltaTime();
    const int shown = static_cast<int>(kLength - std::floor(timer));
    if (tekstas) tekstas->setText(std::to_string(shown));
    beep(three, 3.0f);
    beep(two, 2.0f);
    beep(one, 1.0f);
    if (kLength - timer <= kWakeBeforeEnd) wakeHero();
    if (shown <= 0) {
        // A press held on since the window before the countdown closed is not that window's tap any more:
        // the player is holding to fly.
        engine().input().giveBackHeldOver();
        Sounds::PlayOnce(Sounds::slot(&gameObject(), kStartSource));
        timer = 0.0f;
        setEnabled(false);
        if (tekstas) tekstas->setText("");
    }
}

} // namespace game
