/*
 * Checks that a slider keeps its value in range, reports changes and answers the pointer and arrow
 * keys. Values written by code or input are read back from the slider, from the fill's right
 * anchor and from the list that the change handler appends to. The expected numbers rest on a
 * range of 0 to 100.
 */
#include "engine/ui/Slider.hpp"

#include "UiFixture.hpp"

#include <cmath>
#include <limits>

namespace {

using engine::Slider;
using engine::Vec2;

struct Sliders : uitest::UiFixture {
    Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    std::vector<float> changes;

    Sliders() {
        engine::GameObject& o = box("bar", {640, 360}, {400, 40});
        slider = &o.addComponent<Slider>();
        engine::GameObject& f = box("fill", {0, 0}, {0, 0}, &o);
        fill = f.getComponent<engine::RectTransform>();
        // Stretched over the bar, so the fill's width follows from its anchors alone; the slider
        // then moves the right one.
        fill->setStretched();
        slider->setFillRect(fill);
        slider->onValueChanged.add([this](float v) { changes.push_back(v); });
        frame();
    }
};

TEST_F(Sliders, EveryValueWrittenIsClampedIntoTheRange) {
    struct Case {
        float written;
        float read;
    };
    // Comparisons with NaN are false, so a plain clamp can let it through; here it must read as
    // the lower end, 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{50.0f, 50.0f}, {-5.0f, 0.0f}, {150.0f, 100.0f}, {100.0f, 100.0f}, {0.0f, 0.0f},
                          {42.5f, 42.5f}, {inf, 100.0f}, {-inf, 0.0f},     {nan, 0.0f}};
    for (const Case& c : cases) {
        slider->setValue(c.written);
        EXPECT_FLOAT_EQ(slider->value(), c.read) << c.written;
        EXPECT_FLOAT_EQ(fill->anchorMax().x, c.read / 100.0f) << "fill follows " << c.written;
    }
    // The energy bar's use: subtracting past empty stays empty.
    slider->setValue(3.0f);
    slider->setValue(slider->value() - 10.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(Sliders, ChangeHandlersHearOnlyRealChangesAndWholeNumbersRound) {
    changes.clear();
    slider->setValue(20.0f);
    slider->setValue(20.0f);
    slider->setValue(200.0f);
    slider->setValue(300.0f);
    // The second 20 changes nothing. 200 is reported as the clamped 100, and 300 clamps to the
    // same 100, so it stays silent.
    EXPECT_EQ(changes, (std::vector<float>{20.0f, 100.0f}));
    slider->wholeNumbers = true;
    slider->setValue(33.6f);
    EXPECT_FLOAT_EQ(slider->value(), 34.0f);
}

TEST_F(Sliders, PointerAndArrowKeysMoveAnInteractableSliderOnly) {
    slider->setValue(0.0f);
    pointerAt({540, 360}); // a quarter along (the bar runs 440..840)
    mouse(true);
    frame();
    EXPECT_NEAR(slider->value(), 25.0f, 0.01f);
    pointerAt({1000, 360}); // dragged past the end
    frame();
    EXPECT_FLOAT_EQ(slider->value(), 100.0f);
    mouse(false);
    frame();

    // One key press moves a tenth of the range, from 100 to 90.
    tapKey(engine::Key::Left);
    EXPECT_NEAR(slider->value(), 90.0f, 0.01f);

    slider->interactable = false;
    // This is the bar's left end, which would set the value to 0 if the slider still took input.
    click({440, 360});
    EXPECT_NEAR(slider->value(), 90.0f, 0.01f);
}

} // namespace
