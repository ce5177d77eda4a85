#include "scenes/audio/SoundBank.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/Engine.hpp"
#include "game/ObjectNames.hpp"
#include "ui/Sounds.hpp"
#include "ui/flight/FlightAudio.hpp"

namespace scenes {

using engine::Adsr;
using engine::Synth;
using Wave = engine::Synth::Wave;
using Noise = engine::Synth::Noise;

namespace {

// Every clip is made this much quieter than full scale: pickups pile up over the thrust and the wind, and
// the mixer's limiter should only have to catch the rare worst moment.
constexpr float kHeadroom = 0.55f;

/// The finished clip at the mix's level.
std::shared_ptr<engine::AudioClip> mixed(Synth s, const char* name) {
    return s.gain(kHeadroom).clip(name);
}

// Note frequencies used by the jingles.
constexpr float kC5 = 523.25f;
constexpr float kE5 = 659.25f;
constexpr float kG5 = 783.99f;
constexpr float kB5 = 987.77f;
constexpr float kC6 = 1046.5f;
constexpr float kE6 = 1318.5f;
constexpr float kG6 = 1568.0f;
constexpr float kC7 = 2093.0f;

/// A struck tone: quick attack, then a long fade, like a small bell.
Synth bell(float hz, float seconds, float level) {
    Synth s = Synth::tone(Wave::Sine, hz, seconds);
    s.mix(Synth::tone(Wave::Sine, hz * 2.76f, seconds), 0.0f, 0.25f);
    s.envelope({0.002f, seconds * 0.3f, 0.35f, seconds * 0.6f}).gain(level);
    return s;
}

Synth thrustLoop() {
    // A jet's rumble: deep brown noise with a breathy hiss on top and a low hum, seamless when looped.
    Synth s = Synth::noise(Noise::Brown, 2.0f, 11);
    s.lowPass(420.0f).normalize(0.8f);
    Synth hiss = Synth::noise(Noise::White, 2.0f, 12);
    hiss.highPass(1800.0f).lowPass(5200.0f).normalize(0.18f);
    Synth hum = Synth::tone(Wave::Saw, 58.0f, 2.0f);
    hum.lowPass(240.0f).normalize(0.22f);
    s.mix(hiss).mix(hum).makeLoop(0.35f).normalize(0.75f);
    return s;
}

Synth boostWhoosh() {
    // A rush of air rising in pitch.
    Synth s = Synth::noise(Noise::White, 0.55f, 21);
    s.highPass(500.0f).lowPass(3500.0f).envelope({0.09f, 0.2f, 0.5f, 0.25f}).normalize(0.7f);
    Synth rise = Synth::sweep(Wave::Saw, 180.0f, 1100.0f, 0.45f);
    rise.lowPass(2400.0f).envelope({0.05f, 0.1f, 0.6f, 0.25f}).normalize(0.3f);
    s.mix(rise).normalize(0.8f);
    return s;
}

Synth rimChime() {
    Synth s = bell(kC6, 0.7f, 0.6f);
    s.mix(bell(kG6, 0.6f, 0.45f), 0.07f).mix(bell(kC7, 0.5f, 0.3f), 0.14f).normalize(0.8f);
    return s;
}

Synth coinDing() {
    // The classic two-step pickup: a short B, then a ringing E above.
    Synth s = Synth::tone(Wave::Square, kB5, 0.07f);
    s.lowPass(5000.0f).envelope({0.001f, 0.0f, 1.0f, 0.01f}).gain(0.35f);
    Synth high = Synth::tone(Wave::Square, kE6, 0.26f);
    high.lowPass(5000.0f).envelope({0.001f, 0.05f, 0.5f, 0.18f}).gain(0.35f);
    s.append(high).normalize(0.6f);
    return s;
}

Synth runOver() {
    // A little fanfare climbing to the octave.
    Synth s = Synth::silence(0.05f);
    const float notes[] = {kC5, kE5, kG5};
    float at = 0.0f;
    for (float hz : notes) {
        Synth n = Synth::tone(Wave::Triangle, hz, 0.16f);
        n.envelope({0.004f, 0.04f, 0.7f, 0.06f});
        s.mix(n, at);
        at += 0.13f;
    }
    Synth last = Synth::tone(Wave::Triangle, kC6, 0.6f);
    last.mix(Synth::tone(Wave::Sine, kC6 * 2.0f, 0.6f), 0.0f, 0.2f).envelope({0.004f, 0.1f, 0.6f, 0.35f});
    s.mix(last, at).normalize(0.7f);
    return s;
}

Synth impact(float seconds, float thumpFrom, float thumpTo, float noiseCut, std::uint64_t seed, float level) {
    // A thud: a falling low sine for the weight, a burst of dark noise for the crunch.
    Synth s = Synth::sweep(Wave::Sine, thumpFrom, thumpTo, seconds);
    s.envelope({0.001f, seconds * 0.3f, 0.3f, seconds * 0.6f});
    Synth crunch = Synth::noise(Noise::Brown, seconds * 0.6f, seed);
    crunch.lowPass(noiseCut).envelope({0.001f, seconds * 0.15f, 0.2f, seconds * 0.3f}).normalize(0.8f);
    s.mix(crunch).normalize(level);
    return s;
}

Synth click() {
    Synth s = Synth::tone(Wave::Sine, 1900.0f, 0.035f);
    s.envelope({0.001f, 0.01f, 0.3f, 0.02f});
    Synth tick = Synth::noise(Noise::White, 0.012f, 31);
    tick.highPass(3000.0f).envelope({0.0005f, 0.004f, 0.2f, 0.006f}).gain(0.5f);
    s.mix(tick).normalize(0.5f);
    return s;
}

Synth purchase() {
    // Two bright notes and a shimmer: money well spent.
    Synth s = bell(kG6, 0.25f, 0.5f);
    s.mix(bell(kC7, 0.45f, 0.55f), 0.09f);
    Synth shimmer = Synth::noise(Noise::White, 0.3f, 41);
    shimmer.highPass(6000.0f).envelope({0.01f, 0.1f, 0.3f, 0.15f}).gain(0.15f);
    s.mix(shimmer, 0.09f).normalize(0.7f);
    return s;
}

Synth countdownBeep() {
    Synth s = Synth::tone(Wave::Square, 880.0f, 0.16f);
    s.lowPass(3000.0f).envelope({0.002f, 0.03f, 0.7f, 0.05f}).normalize(0.45f);
    return s;
}

Synth countdownGo() {
    Synth s = Synth::tone(Wave::Square, 1760.0f, 0.5f);
    s.lowPass(3500.0f).mix(Synth::tone(Wave::Square, 880.0f, 0.5f), 0.0f, 0.5f);
    s.envelope({0.002f, 0.08f, 0.6f, 0.25f}).normalize(0.5f);
    return s;
}

Synth windLoop() {
    // Rushing air: band-limited noise with a slow swell, so the loop does not sound like a steady hiss.
    constexpr float kSeconds = 3.0f;
    Synth s = Synth::noise(Noise::White, kSeconds, 61);
    s.highPass(250.0f).lowPass(1400.0f).normalize(0.6f);
    Synth gust = Synth::noise(Noise::Brown, kSeconds, 62);
    gust.lowPass(300.0f).normalize(0.35f);
    s.mix(gust).tremolo(1.0f / kSeconds, 0.45f).makeLoop(0.4f).normalize(0.6f);
    return s;
}

Synth slideLoop() {
    // Fur on planks: a dry scrape of mid noise over a soft rumble of the deck.
    Synth s = Synth::noise(Noise::White, 1.5f, 71);
    s.highPass(900.0f).lowPass(3200.0f).normalize(0.35f);
    Synth rumble = Synth::noise(Noise::Brown, 1.5f, 72);
    rumble.lowPass(180.0f).normalize(0.5f);
    s.mix(rumble).makeLoop(0.25f).normalize(0.6f);
    return s;
}

Synth landingThud() {
    // Deeper and longer than the hit sounds: the body's weight meeting the turf.
    return impact(0.45f, 95.0f, 32.0f, 220.0f, 81, 0.85f);
}

/// How each slot of the sound object sounds and plays, in `game::SoundSlot` order.
struct SlotSound {
    game::SoundSlot slot;
    Synth (*make)();
    const char* name;
    float volume;
};

Synth hitHard() {
    return impact(0.35f, 140.0f, 38.0f, 300.0f, 51, 0.9f);
}

Synth hitLight() {
    return impact(0.16f, 220.0f, 90.0f, 700.0f, 52, 0.45f);
}

using game::SoundSlot;

constexpr SlotSound kSlotSounds[] = {
    // The thrust rumble starts silent; the hero controller fades it in and out.
    {SoundSlot::Thrust, thrustLoop, "thrust", 0.0f},   {SoundSlot::Boost, boostWhoosh, "boost", 0.8f},
    {SoundSlot::Rim, rimChime, "rim", 0.8f},           {SoundSlot::Coin, coinDing, "coin", 0.7f},
    {SoundSlot::RunOver, runOver, "runOver", 0.8f},    {SoundSlot::HardHit, hitHard, "hitHard", 0.9f},
    {SoundSlot::Click, click, "click", 0.6f},          {SoundSlot::Purchase, purchase, "purchase", 0.8f},
    {SoundSlot::LightHit, hitLight, "hitLight", 0.6f},
};
static_assert(std::size(kSlotSounds) == game::kSoundSlotCount,
              "one sound for every slot of the sound object");

constexpr bool inSlotOrder() {
    for (std::size_t i = 0; i < std::size(kSlotSounds); ++i) {
        if (game::slotIndex(kSlotSounds[i].slot) != static_cast<int>(i)) return false;
    }
    return true;
}
static_assert(inSlotOrder(), "the sound table follows the order of the slots");

SoundBank make() {
    SoundBank b;
    for (const SlotSound& s : kSlotSounds)
        b.slots[static_cast<std::size_t>(game::slotIndex(s.slot))] = mixed(s.make(), s.name);
    b.countdownBeep = mixed(countdownBeep(), "countdownBeep");
    b.countdownGo = mixed(countdownGo(), "countdownGo");
    b.wind = mixed(windLoop(), "wind");
    b.slide = mixed(slideLoop(), "slide");
    b.thud = mixed(landingThud(), "thud");
    return b;
}

engine::AudioSource& addSource(engine::GameObject& o, std::shared_ptr<engine::AudioClip> clip, bool loop) {
    auto& src = o.addComponent<engine::AudioSource>();
    src.clip = std::move(clip);
    src.loop = loop;
    return src;
}

void buildFlightAudio(engine::GameObject& sounds, const SoundBank& bank) {
    engine::GameObject& o = sounds.engine().createObject("FlightAudio", &sounds);
    auto& motion = o.addComponent<game::FlightAudio>();
    // The loops start silent and fade in with the motion.
    motion.wind = addSource(o, bank.wind, true);
    motion.wind->volume = 0.0f;
    motion.slide = addSource(o, bank.slide, true);
    motion.slide->volume = 0.0f;
    motion.thud = addSource(o, bank.thud, false);
}

} // namespace

const SoundBank& SoundBank::get() {
    static const SoundBank bank = make();
    return bank;
}

engine::GameObject& buildSoundObject(engine::GameObject& parent) {
    const SoundBank& bank = SoundBank::get();
    engine::GameObject& sm = parent.engine().createObject("Sounds", &parent);
    sm.setTag(game::tags::kSounds);
    sm.addComponent<game::Sounds>();
    for (const SlotSound& s : kSlotSounds) {
        auto& src = sm.addComponent<engine::AudioSource>();
        src.clip = bank.slots[static_cast<std::size_t>(game::slotIndex(s.slot))];
        src.volume = s.volume;
        src.loop = s.slot == SoundSlot::Thrust;
    }
    buildFlightAudio(sm, bank);
    return sm;
}

void addCountdownSounds(engine::GameObject& countdown) {
    const SoundBank& bank = SoundBank::get();
    auto& beep = countdown.addComponent<engine::AudioSource>();
    beep.clip = bank.countdownBeep;
    beep.volume = 0.7f;
    auto& go = countdown.addComponent<engine::AudioSource>();
    go.clip = bank.countdownGo;
    go.volume = 0.8f;
}

} // namespace scenes
