/*
 * Works on a private copy of the settings: opening the screen loads it, a handler changes one
 * field, and changed() applies the volumes and saves the whole copy. Fullscreen is the exception,
 * since the display is asked both on opening and in each update, and its answer wins over the
 * stored one. The captions are derived from the copy and from the ad network's consent.
 */
#include "ui/menu/SettingsMenu.hpp"

#include "ads/AdsInit.hpp"
#include "engine/core/Engine.hpp"
#include "engine/display/Display.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "platform/AdNetwork.hpp"
#include "platform/Services.hpp"
#include "services/ButtonPress.hpp"
#include "ui/Sounds.hpp"

#include <cmath>

namespace game {

namespace {

// Null when the renderer is not a Display, so callers check before use.
engine::Display* display(engine::Engine& engine) {
    return dynamic_cast<engine::Display*>(engine.renderer());
}

// Rounds to the nearest whole number: 49.6 gives 50, where a plain cast would give 49.
int volume(float value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

void SettingsMenu::onEnable() {
    settings_ = Settings::current();
    // The window may have changed without the screen (F11).
    if (engine::Display* d = display(engine())) settings_.fullscreen = d->fullscreen();
    // While this is set the two volume handlers return at once, so filling the sliders neither
    // changes the copy nor saves it.
    showing_ = true;
    if (engine::Slider* s = sfxVolume.get()) s->setValue(static_cast<float>(settings_.sfxVolume));
    if (engine::Slider* s = musicVolume.get()) s->setValue(static_cast<float>(settings_.musicVolume));
    showing_ = false;
    showSwitches();
}

void SettingsMenu::sfxVolumeChanged(float value) {
    if (showing_) return;
    settings_.sfxVolume = volume(value);
    changed();
}

void SettingsMenu::musicVolumeChanged(float value) {
    if (showing_) return;
    settings_.musicVolume = volume(value);
    changed();
}

void SettingsMenu::toggleFullscreen() {
    Sounds::PlayClick();
    settings_.fullscreen = !settings_.fullscreen;
    if (engine::Display* d = display(engine())) d->setFullscreen(settings_.fullscreen);
    showSwitches();
    changed();
}

void SettingsMenu::update() {
    engine::Display* d = display(engine());
    // This also catches a display that did not follow toggleFullscreen(): the copy falls back to
    // the display's real state and is saved again.
    if (d && d->fullscreen() != settings_.fullscreen) {
        settings_.fullscreen = d->fullscreen();
        changed();
    }
    showSwitches();
}

const char* SettingsMenu::personalDataText() {
    const platform::AdNetwork* network = platform::services().adNetwork;
    if (!network) return "NOT ASKED";
    // With no answer yet on whether GDPR applies, consent counts as needed; only a definite false
    // gives "NOT NEEDED".
    if (!network->gdprApplies().value_or(true)) return "NOT NEEDED";
    switch (network->consentStatus()) {
    case platform::ConsentStatus::Granted:
        return "ALLOWED";
    case platform::ConsentStatus::Denied:
        return "DECLINED";
    case platform::ConsentStatus::Unknown:
        break;
    }
    return "NOT ASKED";
}

void SettingsMenu::askPersonalData() {
    clickAndReport("PersonalData");
    if (AdsInit* ads = AdsInit::Instance.get()) ads->askConsentAgain();
}

void SettingsMenu::toggleGhost() {
    Sounds::PlayClick();
    settings_.ghost = !settings_.ghost;
    showSwitches();
    changed();
}

void SettingsMenu::changed() {
    settings_.applyVolumes();
    settings_.save();
}

void SettingsMenu::showSwitches() {
    const auto show = [](engine::Text* caption, bool on) {
        const char* text = on ? "ON" : "OFF";
        // update() comes here every time, so a caption is set only when its text differs.
        if (caption && caption->text() != text) caption->setText(text);
    };
    show(fullscreenState.get(), settings_.fullscreen);
    show(ghostState.get(), settings_.ghost);
    const char* answer = personalDataText();
    if (engine::Text* t = personalDataState.get(); t && t->text() != answer) t->setText(answer);
}

} // namespace game
