/*
 * Writes values to an Energy component and checks that they are limited to the range 0 to 100 and
 * passed on to the slider set as its view, but not the other way round.
 */
#include "game/run/Energy.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Slider.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Energy, KeepsEveryValueInRangeAndTheBarShowsIt) {
    engine::Engine engine;
    engine::GameObject& object = engine.createObject("energy");
    auto& energy = object.addComponent<game::Energy>();
    auto& bar = object.addComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(energy.value(), game::Energy::kFull) << "a run starts full";
    energy.view = bar;
    // NaN compares false with both limits, so a plain range check would let it through; it has to
    // end as 0.
    const struct {
        float written;
        float kept;
    } cases[] = {{42.5f, 42.5f},
                 {-3.0f, 0.0f},
                 {130.0f, 100.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {100.0f, 100.0f}};
    for (const auto& k : cases) {
        energy.setValue(k.written);
        EXPECT_FLOAT_EQ(energy.value(), k.kept) << "written " << k.written;
        EXPECT_FLOAT_EQ(bar.value(), k.kept) << "the bar shows the energy";
    }
    // The last row left the energy at 100, so a bar that wrote back would turn it into 10.
    bar.setValue(10.0f);
    EXPECT_FLOAT_EQ(energy.value(), 100.0f) << "the bar only shows the energy";
}

} // namespace
