#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: interleaved PCM frames, mono or stereo, at its own sample rate. Samples are kept
/// as floats in -1..1 (16-bit input is converted once on creation). A clip never changes after it is made, so
/// the audio thread may read it while the game holds it.
class AudioClip {
public:
    /// From float samples (interleaved when stereo). `channels` is 1 or 2; anything else gives an empty clip.
    static std::shared_ptr<AudioClip> fromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples);
    /// From signed 16-bit samples (interleaved when stereo).
    static std::shared_ptr<AudioClip> fromInt16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples);
    /// A mono clip of `frames` frames of silence that holds no samples: what a run nobody hears plays, so
    /// its sources keep the same clock and states.
    static std::shared_ptr<AudioClip> silent(std::string name, int sampleRate, std::size_t frames);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Frames (one sample per channel each).
    std::size_t frameCount() const { return frames_; }
    /// Seconds at pitch 1.
    float length() const { return sampleRate_ > 0 ? float(frameCount()) / float(sampleRate_) : 0.0f; }
    /// The sample of a channel at a frame; a mono clip answers the same for both channels.
    float sample(std::size_t frame, int channel) const {
        return samples_.empty() ? 0.0f : samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
    }
    const std::vector<float>& samples() const { return samples_; }

private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
    std::size_t frames_ = 0;
};

} // namespace engine
