#pragma once

#include "ui/SoundSlot.hpp"

#include <array>
#include <memory>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace scenes {

/// The game's sound clips, synthesized once per process.
struct SoundBank {
    /// One clip per source of the sound object, indexed by `game::SoundSlot`.
    std::array<std::shared_ptr<engine::AudioClip>, game::kSoundSlotCount> slots;
    std::shared_ptr<engine::AudioClip> countdownBeep;
    std::shared_ptr<engine::AudioClip> countdownGo;
    /// The motion sounds of `game::FlightAudio`: two loops and a one-shot.
    std::shared_ptr<engine::AudioClip> wind;
    std::shared_ptr<engine::AudioClip> slide;
    std::shared_ptr<engine::AudioClip> thud;

    static const SoundBank& get();
};

/// The sound object tagged "SM" under `parent`, with `game::Sounds` and its nine sources, and a child with
/// `game::FlightAudio` and the motion sounds' sources.
engine::GameObject& buildSoundObject(engine::GameObject& parent);

/// Adds the countdown's two sources (0 the beep, 1 the start signal) to its object.
void addCountdownSounds(engine::GameObject& countdown);

} // namespace scenes
