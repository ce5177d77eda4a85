// The promotion panel in the real game scene: over the menu, above its buttons, and gone for good once
// closed.
#include "engine/render/Texture.hpp"
#include "game/ObjectNames.hpp"
#include "platform/LinksFake.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "platform/WebFake.hpp"
#include "promo/CrossPromo.hpp"
#include "promo/PromoFeedAddress.hpp"
#include "scenes/promo/PromoPanel.hpp"
#include "support/GameMenu.hpp"
#include "ui/FonasFade.hpp"

#include <gtest/gtest.h>

namespace {

class PromoAtMenu : public testsupport::GameMenu {
protected:
    PromoAtMenu() {
        game::PromoFeedAddress::current = "http://127.0.0.1:9/feed.json";
        game::CrossPromo::bId.clear();
        game::CrossPromo::crossLink.clear();
        game::FonasFade::fadeout = false;
    }
    ~PromoAtMenu() override {
        game::PromoFeedAddress::current.clear();
        game::FonasFade::fadeout = false;
    }
    static platform::Services withPromo(platform::Services s, platform::Prefs& prefs, platform::Web& web,
                                        platform::Links& links) {
        s.prefs = &prefs;
        s.web = &web;
        s.links = &links;
        return s;
    }

    /// Opens the menu and answers the feed and the banner, then lets the character pop in.
    void openWithBanner() {
        open();
        ASSERT_EQ(web.requests.size(), 1u);
        EXPECT_EQ(web.requests[0].url.rfind("http://127.0.0.1:9/feed.json?t=", 0), 0u);
        web.answerText(0,
                       {{},
                        R"({"settings":[{"on":"1"}],"apps":[{"bundleId":"com.example.other","interval":"60",)"
                        R"("image":"http://127.0.0.1:9/banner.png"}]})"});
        frames(3);
        ASSERT_EQ(web.requests.size(), 2u);
        EXPECT_EQ(web.requests[1].url, "http://127.0.0.1:9/banner.png");
        web.answerImage(1, {{}, engine::Texture::create(160, 90)});
        frames(60);
    }

    // Apart from the journal's storage, which takes every write for a save of the profile.
    platform::StorageFake prefsStorage;
    platform::Prefs prefs{prefsStorage};
    platform::WebFake web;
    platform::LinksFake links;
    testsupport::ScopedServices promoServices{withPromo(platform::services(), prefs, web, links)};
};

TEST_F(PromoAtMenu, ThePanelCoversTheMenuAndItsButtonsTakeThePointer) {
    openWithBanner();
    ASSERT_TRUE(shown("crossPromo"));
    // The menu's own button under the backdrop does not see the click.
    click(game::names::kStatistics);
    EXPECT_FALSE(shown(game::names::kStatisticsScreen));
    click(scenes::kPromoOpenButton);
    EXPECT_FALSE(shown("crossPromo"));
    EXPECT_EQ(links.opened,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.other"});
    click(game::names::kStatistics);
    EXPECT_TRUE(shown(game::names::kStatisticsScreen)) << "the menu works again";
}

TEST_F(PromoAtMenu, ClosedItStaysAwayAcrossReloads) {
    openWithBanner();
    click(scenes::kPromoCloseButton);
    EXPECT_TRUE(game::FonasFade::fadeout);
    frames(60);
    EXPECT_FALSE(shown("crossPromo"));
    EXPECT_TRUE(links.opened.empty());
    engine.loadScene(scenes::kGameScene);
    frames(5);
    EXPECT_EQ(web.requests.size(), 2u) << "one fetch per launch";
    EXPECT_FALSE(shown("crossPromo"));
}

} // namespace
