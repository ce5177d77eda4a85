#include "driver/ObjectPaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"

#include <cmath>
#include <emscripten.h>
#include <optional>

// What the page (web/pre.js) may ask the running game, to press its buttons as a script's `tap` does: where
// the active, interactable button matching a name is, in the drawing's pixels. Reading only.
namespace {

std::optional<engine::Vec2> tapPointOf(const char* name) {
    const engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine || !name) return std::nullopt;
    const engine::Button* button = driver::findTappable(*engine, name);
    return button ? driver::tapPoint(*button) : std::nullopt;
}

} // namespace

extern "C" {

/// The x of the button's centre, NaN when there is none.
EMSCRIPTEN_KEEPALIVE float rampflight_tap_x(const char* name) {
    const std::optional<engine::Vec2> at = tapPointOf(name);
    return at ? at->x : NAN;
}

/// The y of the button's centre, NaN when there is none.
EMSCRIPTEN_KEEPALIVE float rampflight_tap_y(const char* name) {
    const std::optional<engine::Vec2> at = tapPointOf(name);
    return at ? at->y : NAN;
}
}
