/*
 * Plays effects through audio sources found by their position among an object's components.
 * Starting fills the shared click and buy references, so other code can play those two without
 * holding an object; a null source is skipped silently.
 */
#include "ui/Sounds.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "profile/UserData.hpp"

namespace game {

bool Sounds::muted() {
    return UserData::Instance && UserData::Instance->mute != 0;
}

// Other components and sources no longer alive are passed over uncounted, so index 2 means the
// third living source, and losing an earlier one shifts the rest down.
engine::AudioSource* Sounds::slot(const engine::GameObject* owner, int index) {
    if (!owner || index < 0) return nullptr;
    int seen = 0;
    for (const auto& c : owner->components()) {
        auto* source = engine::componentAs<engine::AudioSource>(c.get());
        if (!source || !source->alive()) continue;
        if (seen == index) return source;
        ++seen;
    }
    return nullptr;
}

void Sounds::start() {
    click.take(slot(&gameObject(), SoundSlot::Click));
    buy.take(slot(&gameObject(), SoundSlot::Purchase));
}

void Sounds::PlayOnce(engine::AudioSource* audio) {
    if (muted() || !audio) return;
    audio->playOneShot(audio->clip, 1.0f);
}

void Sounds::PlayClick() {
    PlayOnce(click.get());
}

void Sounds::PlayBuy() {
    PlayOnce(buy.get());
}

void Sounds::PlayOncePitchRandom(engine::AudioSource* audio) {
    if (muted() || !audio) return;
    audio->pitch = engine::Random::global().range(0.98f, 1.02f);
    audio->playOneShot(audio->clip, 1.0f);
}

void Sounds::PlaySound(engine::AudioSource* audio) {
    if (muted() || !audio) return;
    audio->play();
}

} // namespace game
