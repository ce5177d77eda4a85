#pragma once

#include "scenes/menu/MenuBinding.hpp"

namespace scenes {

/// The statistics screen under `canvas`, hidden: the lifetime totals and the single-run records, each a
/// caption and a value that `UpdateStats` fills when the screen is shown (the value objects are named after
/// its fields), and a "Back" button, the one in focus.
BuiltScreen buildStatisticsScreen(engine::GameObject& canvas);

} // namespace scenes
