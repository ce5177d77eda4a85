// Every screen at every window size a player may have, landscape and upright: each label fits its rectangle
// on one line or the rows it has, is big enough to read, and every button lies inside the window.
#include "engine/render/Texture.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Fonts.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "support/GameMenu.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Rect = engine::RectTransform::Rect;

// A window size in pixels, used as the test parameter.
struct Size {
    int w, h;
};

// The smallest letters a player reads without leaning in, in pixels.
constexpr int kReadablePixels = 8;

// GameMenu is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in testing::Test a second time.
class ScreenLayout : public testsupport::GameMenu, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        // Set before open, so that the menu comes up at the size under test.
        engine::Screen::setSize(GetParam().w, GetParam().h);
        open();
    }
    // The screen size is static and outlives the fixture, so it is put back for the tests that
    // follow.
    void TearDown() override { engine::Screen::setSize(1280, 720); }

    /// The object of that name on any canvas, shown or not, nearest the canvas first (the pause panel's
    /// "Menu" button lies deeper than the menu screen).
    static GameObject* onCanvas(const std::string& name) {
        // Searches all canvases one level at a time. A depth-first walk could meet a deeper object
        // of the same name first.
        std::vector<GameObject*> level;
        for (engine::Canvas* c : engine::Canvas::all()) level.push_back(&c->gameObject());
        while (!level.empty()) {
            std::vector<GameObject*> next;
            for (GameObject* o : level) {
                if (o->name() == name) return o;
                next.insert(next.end(), o->children().begin(), o->children().end());
            }
            level = std::move(next);
        }
        return nullptr;
    }

    // Rows of a scroll list may lie outside the window until scrolled to, so their buttons are
    // spared the window check. The walk starts at the parent: a scroll rect does not count as
    // being under itself.
    static bool underScrollList(const GameObject& o) {
        for (const GameObject* p = o.parent(); p; p = p->parent()) {
            if (p->getComponent<engine::ScrollRect>()) return true;
        }
        return false;
    }

    /// Every fault of one shown screen, one line each.
    static void collect(const std::string& screen, GameObject& o, std::vector<std::string>& faults) {
        if (!o.activeInHierarchy()) return;
        const float scale = engine::Canvas::scaleFactor();
        const engine::Vec2 canvas = engine::Canvas::size();
        const std::string where = screen + " " + o.name();
        auto* rt = o.getComponent<engine::RectTransform>();
        auto* text = o.getComponent<engine::Text>();
        if (rt && text && !text->text().empty() && text->enabled()) {
            const Rect r = rt->canvasRect();
            // How much larger the box is drawn than its own size says: 60 drawn for 40 set gives
            // 1.5. A box without height counts as 1, which avoids dividing by zero.
            const float grow = rt->size().y > 0.0f ? r.h / rt->size().y : 1.0f;
            const auto& tex = text->rendered(scale * grow);
            if (tex) {
                // Allows for the outline on both sides plus two pixels, turned into canvas units:
                // at a scale of 0.5 those two pixels are 4 units.
                const float slack = 2.0f * text->outline * grow + 2.0f / scale;
                const float w = static_cast<float>(tex->width()) / scale;
                const float h = static_cast<float>(tex->height()) / scale;
                const long rows = std::count(text->text().begin(), text->text().end(), '\n') + 1;
                // At a scale of 0.5 and a fitted size of 20 pixels a row may take 1.25 * 20 / 0.5
                // = 50 units, so a text with one line break may be 100 high.
                const float rowHeight = 1.25f * static_cast<float>(text->fittedPixelSize()) / scale;
                if (w > r.w + slack)
                    faults.push_back(where + ": \"" + text->text() + "\" runs out of its box");
                // Being taller than the box is not enough for a fault. The text must also be
                // taller than its written lines need, which means that it wrapped into extra rows.
                if (h > r.h + slack && h > rowHeight * static_cast<float>(rows) + slack)
                    faults.push_back(where + ": \"" + text->text() + "\" wraps out of its box");
                if (text->fittedPixelSize() < kReadablePixels)
                    faults.push_back(where + ": \"" + text->text() + "\" is " +
                                     std::to_string(text->fittedPixelSize()) + " px tall");
            }
        }
        if (rt && o.getComponent<engine::Button>() && !underScrollList(o)) {
            const Rect r = rt->canvasRect();
            if (r.x < -1.0f || r.y < -1.0f || r.x + r.w > canvas.x + 1.0f || r.y + r.h > canvas.y + 1.0f)
                faults.push_back(where + ": button outside the window");
        }
        for (GameObject* child : o.children()) collect(screen, *child, faults);
    }
};

TEST_P(ScreenLayout, EveryLabelFitsAndIsReadableAndEveryButtonIsInTheWindow) {
    // Without a font there is no lettering to measure, so the test reports itself skipped instead
    // of passing.
    if (!engine::Fonts::get(true, 40)) GTEST_SKIP() << "no fonts here";
    // The results at their longest, side by side.
    GameObject* end = onCanvas("EndWindow");
    GameObject* results = end ? end->findChild("results") : nullptr;
    ASSERT_NE(results, nullptr);
    for (GameObject* cell : results->children()) {
        cell->findChild("value")->getComponent<engine::Text>()->setText("9999.99m");
    }
    const char* screens[] = {"Menu",        "HeroSelect",     "SettingsScreen", "StatisticsScreen",
                             "PausePanel",  "ChallengePanel", "TurnPanel",      "EndWindow",
                             "MatchResult", "ingame"};
    for (const char* name : screens) {
        GameObject* root = onCanvas(name);
        ASSERT_NE(root, nullptr) << name;
        // Each screen is shown just for its own check and then put back as it was, since an
        // inactive one would be passed over by collect.
        const bool was = root->activeSelf();
        root->setActive(true);
        std::vector<std::string> faults;
        collect(name, *root, faults);
        root->setActive(was);
        // Faults are reported without stopping, so one run lists them for all screens.
        for (const std::string& f : faults) ADD_FAILURE() << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout,
                         testing::Values(Size{640, 360}, Size{800, 600}, Size{1280, 720}, Size{1920, 1080},
                                         Size{720, 1280}, Size{1080, 1920}),
                         [](const testing::TestParamInfo<Size>& i) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // form 640x360.
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

} // namespace
