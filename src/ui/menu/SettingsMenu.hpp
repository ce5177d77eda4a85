#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "ui/Settings.hpp"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

/// The settings screen: its sliders and the fullscreen and ghost switches show the stored settings each time
/// it opens; every change is applied at once and saved in the preferences store.
class SettingsMenu : public engine::Component {
public:
    engine::Ref<engine::Slider> sfxVolume;
    engine::Ref<engine::Slider> musicVolume;
    /// The fullscreen switch's caption, "ON" or "OFF".
    engine::Ref<engine::Text> fullscreenState;
    /// The ghost switch's caption, "ON" or "OFF".
    engine::Ref<engine::Text> ghostState;
    /// The personal-data answer: "ALLOWED", "DECLINED", "NOT ASKED" or, where no consent is needed,
    /// "NOT NEEDED".
    engine::Ref<engine::Text> personalDataState;

    void sfxVolumeChanged(float value);
    void musicVolumeChanged(float value);
    /// Click, then the window goes to or out of fullscreen.
    void toggleFullscreen();
    /// Click, then the ghost of the best jump flies along, or no longer does, from the next jump on.
    void toggleGhost();
    /// Click, then the consent dialog asks again.
    void askPersonalData();
    /// The personal-data caption for the ad network's consent as it stands.
    static const char* personalDataText();

    const Settings& settings() const { return settings_; }

protected:
    void onEnable() override;
    /// Follows what changes without the screen: F11, a new answer to the consent dialog.
    void update() override;

private:
    void changed();
    void showSwitches();

    Settings settings_;
    bool showing_ = false; // filling the widgets: their change events are not the player's
};

} // namespace game
