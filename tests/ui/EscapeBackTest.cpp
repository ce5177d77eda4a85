// Escape, and so a controller's B, is the open screen's Back in the real game scene; at the menu, or under a
// window that is not the screen's, it does nothing.
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Modal.hpp"
#include "engine/ui/UiKit.hpp"
#include "game/ObjectNames.hpp"
#include "support/GameMenu.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;
using EscapeKey = testsupport::GameMenu;

TEST_F(EscapeKey, BacksOutOfEveryScreenWithABackButtonWhateverIsSelected) {
    struct Case {
        const char* opener;
        const char* screen;
    };
    // The settings screen opens with a slider selected, not its Back.
    for (const Case& c : {Case{game::names::kSingle, game::names::kHeroSelect},
                          Case{game::names::kStatistics, game::names::kStatisticsScreen},
                          Case{game::names::kSettings, game::names::kSettingsScreen}}) {
        SCOPED_TRACE(c.screen);
        open();
        click(c.opener);
        ASSERT_TRUE(shown(c.screen));
        journal.take();
        key(engine::Key::Escape);
        EXPECT_FALSE(shown(c.screen));
        EXPECT_TRUE(shown(game::names::kMenu));
        EXPECT_EQ(journal.take(), (Entries{"click", "Button:Back"})) << "as a click on Back";
    }
}

TEST_F(EscapeKey, DoesNothingAtTheMenuOrUnderAWindowOverTheScreen) {
    open();
    const engine::Ref<engine::GameObject> menu = object(game::names::kMenu);
    key(engine::Key::Escape);
    frames(20);
    EXPECT_TRUE(menu) << "no reload";
    EXPECT_TRUE(shown(game::names::kMenu));
    EXPECT_FALSE(engine.quitRequested()) << "Escape never quits";
    EXPECT_TRUE(journal.take().empty());
    EXPECT_EQ(selected(), game::names::kSingle);

    click(game::names::kSingle);
    ASSERT_TRUE(shown(game::names::kHeroSelect));
    engine::GameObject& canvas = engine.createObject("OverCanvas");
    canvas.addComponent<engine::Canvas>().setSortingOrder(90);
    engine::Modal& window = engine::ui::modal(canvas, "Window", {400.0f, 300.0f}, {});
    window.open();
    frame();
    journal.take();
    key(engine::Key::Escape);
    EXPECT_TRUE(shown(game::names::kHeroSelect)) << "the window over it takes the key";
    EXPECT_TRUE(journal.take().empty());
    window.close();
    frame();
    key(engine::Key::Escape);
    EXPECT_FALSE(shown(game::names::kHeroSelect));
}

} // namespace
