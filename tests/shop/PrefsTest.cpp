/*
 * Feeds scripted touches into the engine frame by frame and checks that a tap is reported when at
 * least one finger began touching in that frame, whatever the other fingers do.
 */
#include "shop/Prefs.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Input.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using engine::TouchPhase;

TEST(ShopPrefs, TaptoSeesOnlyAFingerThatTouchedDownThisFrame) {
    struct Case {
        const char* what;
        std::vector<TouchPhase> fingers;
        bool tap;
    };
    const Case cases[] = {
        {"no finger", {}, false},
        {"one finger down", {TouchPhase::Began}, true},
        {"a finger held", {TouchPhase::Stationary}, false},
        {"a finger moving", {TouchPhase::Moved}, false},
        {"a finger lifting", {TouchPhase::Ended}, false},
        {"a second finger down beside a held one", {TouchPhase::Stationary, TouchPhase::Began}, true},
    };
    engine::Engine engine;
    auto source = std::make_unique<engine::ScriptedInput>();
    // Taken before the move, which leaves source empty; the engine's input owns the object from
    // then on.
    engine::ScriptedInput& input = *source;
    engine.input().setSource(std::move(source));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input.state().touchSupported = true;
        input.state().touches.clear();
        int id = 0;
        // Ids count up from 0 so that fingers in one frame stay distinct.
        for (TouchPhase phase : c.fingers) input.state().touches.push_back({id++, {100.0f, 100.0f}, phase});
        engine.frame(1.0f / 60.0f);
        EXPECT_EQ(game::Prefs::tapto(), c.tap);
    }
}

} // namespace
