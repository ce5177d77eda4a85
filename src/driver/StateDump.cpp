/*
 * Takes a snapshot of the user interface as JSON, for `dump` lines. One walk over the active
 * objects gathers paths and texts; the selection and the screen stack are then read separately.
 * Objects appear by their `pathOf` path, and parts with nothing to show stay in the result as null
 * or an empty array.
 */
#include "driver/StateDump.hpp"

#include "driver/ObjectPaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiScreen.hpp"

#include <charconv>

namespace driver {

namespace {

/// The float as the shortest decimal that reads back as it (0.1f shows as 0.1, not 0.10000000149).
double shortest(float value) {
    // Goes through text because JSON numbers are doubles: widening the float directly would keep
    // its rounding error and print the long form.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = 0.0;
    std::from_chars(buffer, written.ptr, out);
    return out;
}

// A disabled canvas counts as none.
bool onCanvas(const engine::GameObject& object) {
    const auto* canvas = object.getComponent<engine::Canvas>();
    return canvas && canvas->enabled();
}

// Starts at the parent, so a text on the canvas object itself does not count unless another canvas
// is above it.
bool underCanvas(const engine::GameObject& object) {
    for (const engine::GameObject* o = object.parent(); o; o = o->parent()) {
        if (onCanvas(*o)) return true;
    }
    return false;
}

} // namespace

nlohmann::json dumpState(const engine::Engine& engine) {
    nlohmann::json active = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::array();
    forEachActive(engine, [&](engine::GameObject& o) {
        // Lists direct children of a canvas, while texts are taken at any depth: for
        // Canvas/Menu/Play, Menu is listed here and Play is not, but a text on Play still shows
        // below.
        if (o.parent() && onCanvas(*o.parent())) active.push_back(pathOf(o));
        const auto* text = o.getComponent<engine::Text>();
        if (text && text->enabled() && underCanvas(o))
            texts.push_back({{"path", pathOf(o)}, {"text", text->text()}});
    });

    nlohmann::json selected = nullptr;
    const engine::EventSystem* events = engine::EventSystem::current();
    // `current()` takes no engine, so its answer may belong to another one, whose selection must
    // not appear here.
    if (events && &events->engine() == &engine) {
        // A selected object that is no longer alive is reported as null.
        if (const engine::GameObject* s = events->currentSelectedGameObject(); s && s->alive())
            selected = pathOf(*s);
    }

    // The screen stack, bottom first: the last one is on top and takes the input.
    nlohmann::json screens = nlohmann::json::array();
    nlohmann::json waiting = nlohmann::json::array();
    if (const engine::ScreenStack* stack = engine::ScreenStack::find(engine)) {
        for (const engine::UiScreen* s : stack->screens()) screens.push_back(pathOf(s->gameObject()));
        for (const engine::UiScreen* s : stack->waiting()) waiting.push_back(pathOf(s->gameObject()));
    }

    // A list of pairs that begin with strings becomes a JSON object. Its keys come out sorted by
    // name, not in this order.
    return {{"t", shortest(engine.timeState().time)},
            {"scene", engine.activeScene()},
            {"screens", std::move(screens)},
            {"waiting", std::move(waiting)},
            {"active", std::move(active)},
            {"selected", std::move(selected)},
            {"texts", std::move(texts)}};
}

std::string dumpLine(const engine::Engine& engine) {
    // An indent of -1 keeps everything on one line; line breaks inside texts are escaped. With
    // `replace`, invalid UTF-8 in a text becomes a replacement character, where the default would
    // throw.
    return dumpState(engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace driver
