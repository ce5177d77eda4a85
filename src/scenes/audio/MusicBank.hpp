#pragma once

#include <memory>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace scenes {

/// The game's two music loops, synthesized like the sound effects, once per process and only when asked.
struct MusicBank {
    std::shared_ptr<engine::AudioClip> menu;
    std::shared_ptr<engine::AudioClip> flight;

    static const MusicBank& get();
};

/// The music object under `parent` with `game::MusicPlayer`; its two looping sources on the music volume
/// only when the mixer plays to a sound card, so a run without one synthesizes no music.
engine::GameObject& buildMusic(engine::GameObject& parent);

} // namespace scenes
