#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace driver {

/// What a script's `dump` prints: `{"t": game seconds, "scene": index, "screens": [...], "waiting": [...],
/// "active": [...], "selected": path or null, "texts": [{"path": ..., "text": ...}, ...]}`. "screens" is the
/// screen stack, bottom first (the last takes the input), "waiting" the screens that wait their turn to
/// open. The screens and panels in "active" are the active
/// objects directly under an active canvas; the texts are every active label under an active canvas, in the
/// same depth-first order.
nlohmann::json dumpState(const engine::Engine& engine);

/// `dumpState` as one line of JSON; bytes of a label that are not UTF-8 become U+FFFD.
std::string dumpLine(const engine::Engine& engine);

} // namespace driver
