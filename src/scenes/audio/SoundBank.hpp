#pragma once

#include <array>
#include <memory>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace scenes {

/// The game's sound clips, synthesized once per process.
struct SoundBank {
    /// In the order of the sound object's sources: thrust loop, boost, rim, coin, run over, hard impact,
    /// click, purchase, light impact.
    std::array<std::shared_ptr<engine::AudioClip>, 9> slots;
    std::shared_ptr<engine::AudioClip> countdownBeep;
    std::shared_ptr<engine::AudioClip> countdownGo;

    static const SoundBank& get();
};

/// The sound object tagged "SM" under `parent`, with `game::Sounds` and its nine sources.
engine::GameObject& buildSoundObject(engine::GameObject& parent);

/// Adds the countdown's two sources (0 the beep, 1 the start signal) to its object.
void addCountdownSounds(engine::GameObject& countdown);

} // namespace scenes
