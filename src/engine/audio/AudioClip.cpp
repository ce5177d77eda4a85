/*
 * Every way of making a clip ends in the private constructor, which settles rate, channel count
 * and whole frames before the clip is shared. 16-bit input is scaled to floats first, while a
 * silent clip has its frame count set afterwards.
 */
#include "engine/audio/AudioClip.hpp"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    bool usable = (channels_ == 1 || channels_ == 2) && sampleRate_ > 0;
    if (!usable) {
        channels_ = 1;
        sampleRate_ = sampleRate_ > 0 ? sampleRate_ : 44100;
        // Samples laid out for an unusable format can't be read as mono, so they are dropped and
        // the clip has no frames.
        samples_.clear();
    }
    // A stereo clip holds whole frames only.
    samples_.resize(samples_.size() - samples_.size() % channels_);
    // Five stereo samples were cut to four above, which gives two frames.
    frames_ = samples_.size() / channels_;
}

std::shared_ptr<AudioClip> AudioClip::fromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples) {
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::silent(std::string name, int sampleRate, std::size_t frames) {
    auto clip = fromFloat(std::move(name), sampleRate, 1, {});
    // With no samples the constructor counted zero frames; the length is set here, and sample()
    // answers 0 for each of them.
    clip->frames_ = frames;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromInt16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples) {
    std::vector<float> converted(samples.size());
    // Maps -32768 to -1 and 32767 to just under 1.
    for (std::size_t i = 0; i < samples.size(); ++i) converted[i] = float(samples[i]) / 32768.0f;
    return fromFloat(std::move(name), sampleRate, channels, std::move(converted));
}

} // namespace engine
