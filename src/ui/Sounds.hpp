#pragma once

#include "engine/core/Component.hpp"
#include "ui/SoundSlot.hpp"
#include "engine/core/CurrentInstance.hpp"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

namespace game {

/// The game's sound effects. Most sources sit on the sound object tagged "SM", one per `SoundSlot`. Every
/// operation is silent while the profile's mute switch is on; a sound already playing is left alone.
class Sounds : public engine::Component {
public:
    /// The click and purchase slots of the object carrying this component, taken when it starts.
    inline static engine::CurrentInstance<engine::AudioSource> click;
    inline static engine::CurrentInstance<engine::AudioSource> buy;

    static void PlayClick();
    static void PlayBuy();
    /// The source's own clip once, layered over what it already plays.
    static void PlayOnce(engine::AudioSource* audio);
    /// As `PlayOnce`, with the source's pitch first set to a random value in 0.98..1.02 (it stays set).
    static void PlayOncePitchRandom(engine::AudioSource* audio);
    /// Starts the source's own clip from the beginning as its regular, stoppable playback.
    static void PlaySound(engine::AudioSource* audio);

    /// The audio source in the given slot of an object, in the order they were added; null when there is
    /// none.
    static engine::AudioSource* slot(const engine::GameObject* owner, int index);
    /// The named source of the sound object.
    static engine::AudioSource* slot(const engine::GameObject* sounds, SoundSlot which) {
        return slot(sounds, slotIndex(which));
    }
    static bool muted();

protected:
    void start() override;
};

} // namespace game
