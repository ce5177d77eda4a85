#include "engine/audio/AudioSource.hpp"

namespace engine {

namespace {
// Incremented before use, so no source gets key 0, the default owner in VoiceParams.
std::uint64_t g_keys = 0;
} // namespace

AudioSource::AudioSource() : key_(++g_keys) {}

Mixer& AudioSource::mixer() const {
    Mixer& m = Mixer::active();
    // A voice belongs to the mixer that started it; after a switch of mixers it is gone.
    if (m.serial() != voiceMixer_) voice_ = {};
    return m;
}

void AudioSource::play() {
    Mixer& m = mixer();
    m.stop(voice_);
    voice_ = m.play(clip, {volume, pitch, loop, false, key_, bus});
    voiceMixer_ = m.serial();
    // The new voice already has these values, so pushSettings stays quiet until a field changes.
    sent_ = {volume, pitch, loop};
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    Mixer& m = mixer();
    pushSettings(m);
    m.play(std::move(oneShot), {volume * volumeScale, pitch, false, true, key_, bus});
}

void AudioSource::stop() {
    mixer().stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    Mixer& m = mixer();
    pushSettings(m);
    return m.isPlaying(voice_);
}

void AudioSource::pushSettings(Mixer& m) const {
    if (!voice_.valid()) return;
    Settings now{volume, pitch, loop};
    if (now == sent_) return;
    if (now.volume != sent_.volume) m.setVolume(voice_, volume);
    if (now.pitch != sent_.pitch) m.setPitch(voice_, pitch);
    if (now.loop != sent_.loop) m.setLoop(voice_, loop);
    sent_ = now;
}

void AudioSource::lateUpdate() {
    // Most sources are silent most frames: nothing to send, and no mixer to look up.
    if (voice_.valid()) pushSettings(mixer());
}

void AudioSource::onDisable() {
    Mixer& m = mixer();
    // Stopping by key also reaches the one-shots, whose ids were never kept.
    m.stopOwner(key_);
    voice_ = {};
}

void AudioSource::onDestroy() {
    onDisable();
}

} // namespace engine
