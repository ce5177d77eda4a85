/*
 * Moves the player's settings between a plain struct and the preferences store. Loading starts
 * from the struct's defaults and checks each entry separately, while saving writes the fields back
 * and flushes once at the end. The variants without an argument do the same on the process's
 * store, and a null store is accepted both ways.
 */
#include "ui/Settings.hpp"

#include "engine/audio/Mixer.hpp"
#include "platform/Prefs.hpp"
#include "platform/Services.hpp"

namespace game {

namespace {

int entry(const platform::Prefs& prefs, const char* key, int low, int high, int fallback) {
    // The store gives the fallback for anything that is not an integer; the range is ours to check.
    const int value = prefs.getInt(key, fallback);
    // An out-of-range value is replaced, not clamped: a stored music volume of 150 reads as 70,
    // not 100.
    return value >= low && value <= high ? value : fallback;
}

float gain(int volume) {
    return static_cast<float>(volume) / 100.0f;
}

} // namespace

Settings Settings::load(const platform::Prefs* prefs) {
    Settings s;
    if (!prefs) return s;
    s.sfxVolume = entry(*prefs, kSfxVolumeKey, 0, 100, kDefaultSfxVolume);
    s.musicVolume = entry(*prefs, kMusicVolumeKey, 0, 100, kDefaultMusicVolume);
    s.fullscreen = entry(*prefs, kFullscreenKey, 0, 1, 0) == 1;
    s.ghost = entry(*prefs, kGhostKey, 0, 1, 1) == 1;
    // The fallback 0 lies below the minimum side, so it can only mean that no usable size was
    // stored.
    const int w = entry(*prefs, kWindowWidthKey, kMinWindowWidth, kMaxWindowSide, 0);
    const int h = entry(*prefs, kWindowHeightKey, kMinWindowHeight, kMaxWindowSide, 0);
    // Half a size is no size.
    if (w > 0 && h > 0) {
        s.windowWidth = w;
        s.windowHeight = h;
    }
    return s;
}

Settings Settings::current() {
    return load(platform::services().prefs);
}

void Settings::save(platform::Prefs* prefs) const {
    if (!prefs) return;
    prefs->setInt(kSfxVolumeKey, sfxVolume);
    prefs->setInt(kMusicVolumeKey, musicVolume);
    prefs->setInt(kFullscreenKey, fullscreen ? 1 : 0);
    prefs->setInt(kGhostKey, ghost ? 1 : 0);
    // Without a remembered size, the window entries already in the store stay untouched.
    if (windowWidth > 0 && windowHeight > 0) {
        prefs->setInt(kWindowWidthKey, windowWidth);
        prefs->setInt(kWindowHeightKey, windowHeight);
    }
    prefs->save();
}

void Settings::save() const {
    save(platform::services().prefs);
}

void Settings::keepWindow(bool wasFullscreen, int width, int height, bool oneOffSize) {
    fullscreen = wasFullscreen;
    // The earlier windowed size survives a fullscreen or one-off session.
    if (fullscreen || oneOffSize) return;
    windowWidth = width;
    windowHeight = height;
}

void Settings::applyVolumes() const {
    engine::Mixer& mixer = engine::Mixer::active();
    mixer.setBusVolume(engine::Bus::Effects, gain(sfxVolume));
    mixer.setBusVolume(engine::Bus::Music, gain(musicVolume));
}

} // namespace game
