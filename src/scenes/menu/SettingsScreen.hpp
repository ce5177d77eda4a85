#pragma once

#include "scenes/menu/MenuBinding.hpp"

namespace scenes {

/// The settings screen under `canvas`, hidden: sound-effects and music volume sliders ("SfxVolume",
/// "MusicVolume"), the fullscreen and ghost switches ("Fullscreen", "Ghost") and Back. The first slider is in
/// focus.
BuiltScreen buildSettingsScreen(engine::GameObject& canvas);

} // namespace scenes
