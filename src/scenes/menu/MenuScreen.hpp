#pragma once

#include "scenes/menu/MenuBinding.hpp"

namespace scenes {

/// The menu under `canvas`, shown: the title, the four animals, the mode buttons "Single", "Trial" and
/// "Marathon" (opening `heroSelect`), "Settings" (opening `settings`), "Statistics" (opening `statistics`),
/// the sound switch "Mute" and "Quit". The single-player button is the one in focus.
BuiltScreen buildMenuScreen(engine::GameObject& canvas, const BuiltScreen& heroSelect,
                            const BuiltScreen& statistics, const BuiltScreen& settings);

} // namespace scenes
