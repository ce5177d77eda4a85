/*
 * Start hands the speed to the animator once, so changing `speed` later has no effect, and keeps
 * the audio source for PlaySound; a missing profile counts as not muted.
 */
#include "ui/animationSpeed.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "profile/UserData.hpp"

namespace game {

void animationSpeed::start() {
    if (auto* animator = getComponent<engine::Animator>()) animator->speed = speed;
    audio = getComponent<engine::AudioSource>();
}

void animationSpeed::PlaySound() {
    const UserData* profile = UserData::Instance.get();
    if (profile && profile->mute != 0) return;
    if (engine::AudioSource* source = audio.get()) source->playOneShot(source->clip);
}

} // namespace game
