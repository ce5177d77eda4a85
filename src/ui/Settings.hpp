#pragma once

namespace platform {
class Prefs;
}

namespace game {

/// The player's settings, kept in the preferences store: sound-effects and music volume (0..100), fullscreen,
/// the last window size and whether the ghost of the best jump flies along. An entry that is missing, not a
/// whole number or out of its range reads as its default, and the others still count. The sound switch
/// (`UserData::mute`) stays in the profile.
struct Settings {
    static constexpr int kDefaultSfxVolume = 100;
    static constexpr int kDefaultMusicVolume = 70;
    static constexpr int kMinWindowWidth = 320;
    static constexpr int kMinWindowHeight = 240;
    /// Also the largest `--size`: a larger surface costs gigabytes.
    static constexpr int kMaxWindowSide = 8192;

    static constexpr char kSfxVolumeKey[] = "settings.sfxVolume";
    static constexpr char kMusicVolumeKey[] = "settings.musicVolume";
    static constexpr char kFullscreenKey[] = "settings.fullscreen";
    static constexpr char kWindowWidthKey[] = "settings.windowWidth";
    static constexpr char kWindowHeightKey[] = "settings.windowHeight";
    static constexpr char kGhostKey[] = "settings.ghost";

    int sfxVolume = kDefaultSfxVolume;
    int musicVolume = kDefaultMusicVolume;
    bool fullscreen = false;
    /// 0 when none was remembered (or the one stored is not a usable size).
    int windowWidth = 0;
    int windowHeight = 0;
    /// The best jump of the hero flies beside a single-player jump.
    bool ghost = true;

    /// From `prefs`; the defaults without one.
    static Settings load(const platform::Prefs* prefs);
    /// From the process's preferences store.
    static Settings current();
    /// Writes every entry and saves the store; nothing without one.
    void save(platform::Prefs* prefs) const;
    /// Saves into the process's preferences store.
    void save() const;

    /// What is kept of the window the game closes: whether it was fullscreen, and the size of a window that
    /// was not, unless that size was asked for this launch only (`--size`).
    void keepWindow(bool wasFullscreen, int width, int height, bool oneOffSize);

    /// Sets the mixer's sound-effects and music volumes.
    void applyVolumes() const;
};

} // namespace game
