/*
 * Each update derives a target volume for both loops from the mute switch and the run's state,
 * then moves them there by the same capped step. Playback follows volume alone: a loop starts once
 * it is above zero and stops at zero. Muting therefore needs no path of its own, as its targets
 * are simply both zero.
 */
#include "ui/menu/MusicPlayer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "game/run/RunStage.hpp"
#include "game/run/counter.hpp"
#include "profile/UserData.hpp"
#include "ui/Sounds.hpp"

#include <algorithm>

namespace game {

RunStage* MusicPlayer::stage() {
    // Each scene load brings a new stage; the old one reads as null once gone.
    if (!stage_) stage_ = RunStage::find(engine());
    return stage_.get();
}

MusicPlayer::Mix MusicPlayer::target() {
    if (Sounds::muted()) return {};
    const RunStage* s = stage();
    const bool flying = s && s->gameObject().activeInHierarchy();
    if (!flying) return {1.0f, 0.0f};
    const counter* countdown = s->countdown.get();
    const bool counting = countdown && countdown->isActiveAndEnabled() && countdown->timer > 0.0f;
    return {0.0f, counting || s->jumpOver() ? kDucked : 1.0f};
}

void MusicPlayer::drive(engine::AudioSource* loop, float target, float step) {
    if (!loop) return;
    const float delta = target - loop->volume;
    // A 0.03 s frame gives a step of 0.02, so ducking from 1 to 0.35 takes 33 frames. The last
    // step is just the remainder, so a fade out reaches the zero that stops the loop.
    loop->volume += std::clamp(delta, -step, step);
    if (loop->volume > 0.0f && !loop->isPlaying()) loop->play();
    if (loop->volume <= 0.0f && loop->isPlaying()) loop->stop();
}

void MusicPlayer::update() {
    if (!menu && !flight) return;
    const Mix mix = target();
    const float step = engine::Time::deltaTime() / kFadeSeconds;
    drive(menu.get(), mix.menu, step);
    drive(flight.get(), mix.flight, step);
}

} // namespace game
