/*
 * Composes the menu and flight tunes from short chord tables and attaches them to looping sources
 * that start silent. `compose` mixes notes bar by bar into a silent buffer, `make` turns both
 * results into clips, and `MusicBank::get` keeps them for the whole process. `buildMusic` asks for
 * the bank only when the mixer is audible, so a silent run skips the synthesis.
 */
#include "scenes/audio/MusicBank.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "ui/menu/MusicPlayer.hpp"

#include <array>
#include <cmath>

namespace scenes {

using engine::Synth;
using Wave = engine::Synth::Wave;
using Noise = engine::Synth::Noise;

namespace {

/// Below the sound effects, so pickups and clicks stay on top of the tune.
constexpr float kMusicLevel = 0.32f;

// Equal temperament: note 69 is 440 Hz and every 12 notes double the frequency, so 57 gives 220
// Hz.
float midi(int note) {
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

/// A tune's chords, one bar each: root note (MIDI) and whether the chord is minor.
struct Chord {
    int root;
    bool minor;
};

struct Tune {
    float bpm;
    std::array<Chord, 4> chords;
    int bars;   ///< the chords repeat over this many bars
    bool drive; ///< a pulsing bass and hats, for flying
    std::uint64_t seed;
};

// At 96 beats a minute a bar of four beats lasts 2.5 seconds, so eight bars make a 20-second loop.
// Keep `bars` a multiple of four, or the loop restarts in the middle of the chord sequence.
constexpr Tune kMenuTune{96.0f, {{{48, false}, {45, true}, {41, false}, {43, false}}}, 8, false, 301};
constexpr Tune kFlightTune{132.0f, {{{45, true}, {41, false}, {48, false}, {43, false}}}, 8, true, 302};

Synth note(Wave wave, int pitch, float seconds, float level) {
    Synth s = Synth::tone(wave, midi(pitch), seconds);
    s.envelope({0.005f, seconds * 0.3f, 0.6f, seconds * 0.4f}).gain(level);
    return s;
}

Synth compose(const Tune& t) {
    const float beat = 60.0f / t.bpm;
    const float bar = 4.0f * beat;
    Synth s = Synth::silence(bar * static_cast<float>(t.bars));
    for (int b = 0; b < t.bars; ++b) {
        const Chord& c = t.chords[static_cast<std::size_t>(b) % t.chords.size()];
        const float at = bar * static_cast<float>(b);
        const int third = c.minor ? 3 : 4;
        // Root, third, fifth and octave, starting an octave above the chord's root: A minor, root
        // 45, gives 57, 60, 64 and 69.
        const std::array<int, 4> arpeggio{c.root + 12, c.root + 12 + third, c.root + 19, c.root + 24};
        if (t.drive) {
            // Eighth-note bass and a sixteenth arpeggio: forward motion.
            for (int i = 0; i < 8; ++i)
                s.mix(note(Wave::Saw, c.root - 12 + (i % 2) * 12, beat * 0.45f, 0.35f).lowPass(600.0f),
                      at + beat * 0.5f * static_cast<float>(i));
            // Four passes over the arpeggio per bar. Each note lasts 0.22 of a beat in a step of
            // 0.25, so neighbours don't overlap.
            for (int i = 0; i < 16; ++i)
                s.mix(note(Wave::Square, arpeggio[static_cast<std::size_t>(i % 4)] + 12, beat * 0.22f, 0.12f)
                          .lowPass(3000.0f),
                      at + beat * 0.25f * static_cast<float>(i));
            for (int i = 0; i < 8; ++i) {
                // Every hat gets its own seed, so the hits differ from each other but the tune is
                // the same on every run.
                Synth hat = Synth::noise(Noise::White, 0.05f, t.seed + static_cast<std::uint64_t>(b * 8 + i));
                // Odd steps fall between the beats and are twice as loud.
                hat.highPass(6000.0f).envelope({0.001f, 0.01f, 0.2f, 0.03f}).gain(i % 2 ? 0.12f : 0.06f);
                s.mix(hat, at + beat * 0.5f * static_cast<float>(i));
            }
        } else {
            // A held bass, a soft pad and a lazy arpeggio on the beats.
            s.mix(note(Wave::Triangle, c.root - 12, bar * 0.95f, 0.45f), at);
            for (int i : {0, third, 7}) s.mix(note(Wave::Sine, c.root + 12 + i, bar * 0.95f, 0.12f), at);
            for (int i = 0; i < 4; ++i)
                s.mix(note(Wave::Triangle, arpeggio[static_cast<std::size_t>(i)] + 12, beat * 0.8f, 0.2f),
                      at + beat * static_cast<float>(i));
        }
    }
    // Levelling comes last, on the finished loop, so the gains above only balance the parts
    // against each other and the densely mixed flight tune is held to the same level as the sparse
    // menu one.
    s.makeLoop(0.05f).normalize(kMusicLevel);
    return s;
}

MusicBank make() {
    return {compose(kMenuTune).clip("menuMusic"), compose(kFlightTune).clip("flightMusic")};
}

engine::AudioSource& loopSource(engine::GameObject& o, std::shared_ptr<engine::AudioClip> clip) {
    auto& src = o.addComponent<engine::AudioSource>();
    src.clip = std::move(clip);
    src.loop = true;
    src.bus = engine::Bus::Music;
    src.volume = 0.0f; // the player fades it in
    return src;
}

} // namespace

const MusicBank& MusicBank::get() {
    // Composed by the first caller; threads arriving meanwhile wait for it to finish.
    static const MusicBank bank = make();
    return bank;
}

engine::GameObject& buildMusic(engine::GameObject& parent) {
    engine::GameObject& o = parent.engine().createObject("Music", &parent);
    // Added before the check below, so the object has its player even when no sources are made.
    auto& player = o.addComponent<game::MusicPlayer>();
    if (!engine::Mixer::active().audible()) return o;
    const MusicBank& bank = MusicBank::get();
    player.menu = loopSource(o, bank.menu);
    player.flight = loopSource(o, bank.flight);
    return o;
}

} // namespace scenes
