/*
 * Mixes a fixed table of voices into stereo frames, and moves them along even when nobody listens.
 * With a device, its audio thread calls render, which mixes under the lock. Without one, most
 * public calls first run syncClock, which skips or mixes the voices forward to the current game
 * time, so the state they read or change is up to date. A voice that ends is only marked Finished;
 * play and the stop calls later drop its clip and free the slot.
 */
#include "engine/audio/Mixer.hpp"

#include "engine/audio/AudioDevice.hpp"
#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Live mixers made by create*; any may go first.
LiveInstances<Mixer>& live() {
    static LiveInstances<Mixer> mixers;
    return mixers;
}
// Serials start at 1, so an audio source's initial voiceMixer_ of 0 matches no mixer.
std::uint64_t g_serials = 0;

// A lower bound above zero keeps each voice moving, so a non-looping clip does end.
constexpr float kMinPitch = 1.0f / 64.0f;
constexpr float kMaxPitch = 16.0f;

float cleanPitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
}
float cleanVolume(float volume) {
    // A non-finite volume becomes silence, whereas a non-finite pitch falls back to normal speed.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}
} // namespace

// A slot goes from Free to Playing to Finished and back to Free. Finished exists so that the audio
// thread can end a voice without dropping its clip reference, which might free memory there.
struct Mixer::Voice {
    enum class State { Free, Playing, Finished };

    /// Advances by `frames` output frames without producing sound; false once a non-looping clip ran out.
    bool skip(long frames, double rate) {
        // A held voice counts as still playing but keeps its position.
        if (held) return true;
        std::size_t n = clip->frameCount();
        if (n == 0) return false;
        position += step(rate) * double(frames);
        if (position < double(n)) return true;
        if (!loop) return false;
        // Any number of loops may have passed: in a clip of 100 frames, position 250 wraps to 50.
        position = std::fmod(position, double(n));
        return true;
    }

    /// Adds `frames` frames into `out` (stereo); false once a non-looping clip ran out.
    bool mixInto(float* out, int frames, double rate, float gain) {
        if (held) return true;
        const AudioClip& c = *clip;
        std::size_t n = c.frameCount();
        if (n == 0) return false;
        double s = step(rate);
        for (int f = 0; f < frames; ++f) {
            if (position >= double(n)) {
                if (!loop) return false;
                // fmod rather than one subtraction, because at a high pitch a single step can be
                // longer than a short clip.
                position = std::fmod(position, double(n));
            }
            auto i = std::size_t(position);
            auto frac = float(position - double(i));
            // The frame to blend towards. The last frame of a loop blends into frame 0 so the seam
            // is smooth; a clip that ends there blends with itself, which avoids reading past the
            // samples.
            std::size_t j = i + 1 < n ? i + 1 : (loop ? 0 : i);
            float l = c.sample(i, 0) + (c.sample(j, 0) - c.sample(i, 0)) * frac;
            float r = c.sample(i, 1) + (c.sample(j, 1) - c.sample(i, 1)) * frac;
            out[2 * f] += l * volume * gain;
            out[2 * f + 1] += r * volume * gain;
            position += s;
        }
        // A clip that ends exactly with this block is reported now, not one block later.
        return loop || position < double(n);
    }

    // Clip frames per output frame: a 22050 Hz clip at pitch 2 on a 44100 Hz output moves 1 frame
    // each time.
    double step(double rate) const { return double(pitch) * double(clip->sampleRate()) / rate; }

    std::shared_ptr<AudioClip> clip; // released on the game thread only
    double position = 0.0;           // in clip frames
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    bool held = false;
    Bus bus = Bus::Effects;
    std::uint64_t owner = 0;
    std::uint64_t order = 0; // when it started, for choosing which one-shot gives way
    std::uint32_t generation = 0;
    State state = State::Free;
};

Mixer::Mixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : kSampleRate),
      voices_(std::make_unique<std::array<Voice, kMaxVoices>>()), limiter_(sampleRate_),
      serial_(++g_serials) {
    // Starts at the present game time, so the first sync doesn't run new voices through the time
    // before this mixer existed.
    if (Engine* e = Engine::currentOrNull()) {
        clockFrames_ = long(std::floor(double(e->timeState().time) * sampleRate_));
    }
}

Mixer::~Mixer() {
    device_.reset(); // no callback runs past this point
    live().remove(*this);
}

std::unique_ptr<Mixer> Mixer::createNull(int sampleRate) {
    std::unique_ptr<Mixer> m(new Mixer(sampleRate));
    live().add(*m);
    return m;
}

std::unique_ptr<Mixer> Mixer::createDevice() {
    std::unique_ptr<Mixer> m = createNull(kSampleRate);
    m->device_ = AudioDevice::open(*m, kSampleRate);
    if (m->device_) {
        m->sampleRate_ = m->device_->sampleRate();
        m->limiter_ = Limiter(m->sampleRate_); // its release is timed in frames of the card's rate
        m->driver_ = m->device_->driver();
        // The callback may run from here on, so the rate and the limiter must already be in place.
        m->device_->resume();
    }
    return m;
}

Mixer* Mixer::current() {
    return live().newest();
}

Mixer& Mixer::active() {
    // This call also builds the registry before the static mixer below, so at exit the registry is
    // still there when that mixer's destructor removes itself.
    if (Mixer* m = current()) return *m;
    static Mixer silent(kSampleRate);
    return silent;
}

void Mixer::syncClock() const {
    // With a device the callback moves the voices; advancing them here too would count the time
    // twice.
    if (device_) return;
    Engine* e = Engine::currentOrNull();
    if (!e) return;
    // Computed from total game time, not from each step, so rounding never adds up: 0.5 s at 44100
    // Hz is frame 22050.
    long target = long(std::floor(double(e->timeState().time) * sampleRate_));
    // A new engine restarts game time; the clock follows without jumping the voices.
    if (target > clockFrames_) advance(target - clockFrames_);
    clockFrames_ = target;
}

void Mixer::advance(long frames) const {
    if (metering_) {
        // Mixed in pieces, so a long frame of game time needs no big buffer.
        constexpr int kChunk = 1024;
        std::array<float, 2 * kChunk> scratch;
        // 2500 frames are mixed as 1024, 1024 and 452. The output is thrown away; what counts is
        // the voices' progress and the peak.
        for (long left = frames; left > 0; left -= kChunk)
            mix(scratch.data(), int(std::min<long>(left, kChunk)));
        return;
    }
    for (Voice& v : *voices_) {
        if (v.state == Voice::State::Playing && !v.skip(frames, sampleRate_))
            v.state = Voice::State::Finished;
    }
}

// Called with the lock held, from play and the stop calls but not from render, so clips are let go
// on the game thread.
void Mixer::releaseFinished() const {
    for (Voice& v : *voices_) {
        if (v.state != Voice::State::Finished) continue;
        v.clip.reset();
        v.state = Voice::State::Free;
    }
}

Mixer::Voice* Mixer::find(VoiceId id) const {
    if (!id.valid() || id.slot >= voices_->size()) return nullptr;
    Voice& v = (*voices_)[id.slot];
    // The generation rejects an id whose slot has since been given to another sound.
    return v.generation == id.generation && v.state == Voice::State::Playing ? &v : nullptr;
}

VoiceId Mixer::play(std::shared_ptr<AudioClip> clip, const VoiceParams& params) {
    if (!clip || clip->frameCount() == 0) return {};
    std::lock_guard guard(lock_);
    syncClock();
    // Voices that have just run out must give up their slots first, or a playing one-shot could be
    // cut off needlessly.
    releaseFinished();
    Voice* slot = nullptr;
    for (Voice& v : *voices_) {
        if (v.state == Voice::State::Free) {
            slot = &v;
            break;
        }
        // Remembers the oldest one-shot seen so far as a fallback; a free slot found later in the
        // scan still wins.
        if (v.state == Voice::State::Playing && v.oneShot && (!slot || v.order < slot->order)) slot = &v;
    }
    if (!slot) return {};
    // Assigning over a replaced one-shot drops its clip here, on the game thread.
    slot->clip = std::move(clip);
    slot->position = 0.0;
    slot->volume = cleanVolume(params.volume);
    slot->pitch = cleanPitch(params.pitch);
    slot->loop = params.loop;
    slot->oneShot = params.oneShot;
    slot->held = false;
    slot->bus = params.bus;
    slot->owner = params.owner;
    slot->order = ++startCounter_;
    // A new generation makes earlier ids for this slot stale. After wrapping round it skips 0,
    // which marks an invalid id.
    if (++slot->generation == 0) slot->generation = 1;
    slot->state = Voice::State::Playing;
    return {std::uint32_t(slot - voices_->data()), slot->generation};
}

void Mixer::stop(VoiceId id) {
    std::lock_guard guard(lock_);
    syncClock();
    if (Voice* v = find(id)) v->state = Voice::State::Finished;
    releaseFinished();
}

void Mixer::stopOwner(std::uint64_t owner) {
    std::lock_guard guard(lock_);
    syncClock();
    for (Voice& v : *voices_) {
        if (v.state == Voice::State::Playing && v.owner == owner) v.state = Voice::State::Finished;
    }
    releaseFinished();
}

void Mixer::setVolume(VoiceId id, float volume) {
    std::lock_guard guard(lock_);
    syncClock();
    if (Voice* v = find(id)) v->volume = cleanVolume(volume);
}

void Mixer::setPitch(VoiceId id, float pitch) {
    std::lock_guard guard(lock_);
    syncClock(); // the time so far ran at the old pitch
    if (Voice* v = find(id)) v->pitch = cleanPitch(pitch);
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard guard(lock_);
    // Time already passed is judged by the old setting: a clip that ran out before this call has
    // finished, and turning looping on doesn't bring it back.
    syncClock();
    if (Voice* v = find(id)) v->loop = loop;
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard guard(lock_);
    syncClock();
    return find(id) != nullptr;
}

int Mixer::activeVoices() const {
    std::lock_guard guard(lock_);
    syncClock();
    return int(std::count_if(voices_->begin(), voices_->end(),
                             [](const Voice& v) { return v.state == Voice::State::Playing; }));
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard guard(lock_);
    master_ = cleanVolume(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard guard(lock_);
    return master_;
}

void Mixer::setBusVolume(Bus bus, float volume) {
    std::lock_guard guard(lock_);
    // When metering, the time so far is mixed at the old gain before it changes.
    syncClock();
    busGain_[static_cast<std::size_t>(bus)] = cleanVolume(volume);
}

float Mixer::busVolume(Bus bus) const {
    std::lock_guard guard(lock_);
    return busGain_[static_cast<std::size_t>(bus)];
}

void Mixer::holdEffects(bool hold) {
    std::lock_guard guard(lock_);
    syncClock();
    for (Voice& v : *voices_) {
        // Only voices playing at this moment are marked, and play clears the mark, so effects
        // started later are heard.
        if (v.state == Voice::State::Playing && v.bus == Bus::Effects) v.held = hold;
    }
}

void Mixer::render(float* out, int frames) {
    std::lock_guard guard(lock_);
    mix(out, frames);
}

void Mixer::mix(float* out, int frames) const {
    frames = std::max(frames, 0);
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& v : *voices_) {
        const float gain = busGain_[static_cast<std::size_t>(v.bus)];
        if (v.state == Voice::State::Playing && !v.mixInto(out, frames, sampleRate_, gain)) {
            v.state = Voice::State::Finished;
        }
    }
    // The master gain comes before the limiter, so the ceiling applies to the final level.
    for (int i = 0; i < 2 * frames; ++i) out[i] *= master_;
    limiter_.process(out, frames);
    // Measured after limiting, so the peak doesn't exceed Limiter::kCeiling.
    for (int i = 0; i < 2 * frames; ++i) peak_ = std::max(peak_, std::abs(out[i]));
}

float Mixer::peak() const {
    std::lock_guard guard(lock_);
    syncClock();
    return peak_;
}

void Mixer::resetPeak() {
    std::lock_guard guard(lock_);
    // Brings pending game time into the old peak first; otherwise it would show up in the new
    // measurement.
    syncClock();
    peak_ = 0.0f;
}

void Mixer::setMetering(bool on) {
    std::lock_guard guard(lock_);
    // Time passed before the switch is handled in the old mode, so metering covers only what
    // follows.
    syncClock();
    metering_ = on;
}

} // namespace engine
