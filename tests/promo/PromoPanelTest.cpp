/*
 * Runs the promo panel on the fixture's local server and checks its buttons, layout and fades,
 * along with what reaches the fake links and analytics. launch() puts the feed in place before
 * loading the scene, then settles the downloads; run() steps on until the pop-in is over and the
 * buttons wake. Presses go straight to the Button components, with no pointer involved. Tests that
 * loop over cases call relaunch() for a new engine, but preferences, links and analytics belong to
 * the fixture and carry over, so the loops clear whatever would hide the panel or spoil a count.
 */
#include "scenes/promo/PromoPanel.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "promo/PromoFixture.hpp"
#include "promo/promoP_appear.hpp"
#include "ui/ImageFadeOut.hpp"

#include <gtest/gtest.h>

namespace {

using game::CrossPromo;
using testsupport::PromoFixture;
using Lines = std::vector<std::string>;

class PromoPanelTest : public PromoFixture {
protected:
    /// Builds the panel as a scene, lets the feed and banner arrive and the character pop in.
    void launch(const std::string& bundleId, bool landscape = false) {
        feed = feedOf(app(bundleId));
        // The builder runs again on each load of scene 1, so `built` then describes the newest
        // copy. The clock is set here so that it is in place before settle() runs its frames.
        engine->registerScene(1, [this, landscape](engine::Engine& e) {
            built = scenes::buildPromoPanel(e, landscape);
            built.promo->utcNow = [this] { return now; };
        });
        engine->loadSceneNow(1);
        settle();
    }
    void run(float seconds) {
        // Only game time passes here: run(0.6f) is about 30 frames of 0.02 s, with no sleeping
        // between them as in settle().
        for (float t = 0; t < seconds; t += 0.02f) engine->frame(0.02f);
    }
    engine::Button& button(const char* name) const {
        engine::GameObject* o = engine->find(name);
        // An ASSERT cannot be used in a function that returns a value, so a missing button ends
        // the test with an exception that names it.
        if (!o) throw std::runtime_error(std::string("no active ") + name);
        return *o->getComponent<engine::Button>();
    }
    std::vector<engine::Button*> buttons() const {
        // The flag takes in inactive objects, so anyInteractable() still looks at the buttons
        // after the panel is hidden instead of passing on an empty list.
        return built.panel->getComponentsInChildren<engine::Button>(true);
    }
    bool anyInteractable() const {
        for (engine::Button* b : buttons())
            if (b->interactable) return true;
        return false;
    }

    // Refilled by each scene build. relaunch() destroys the engine whose objects it refers to, so
    // read it only after the next launch().
    scenes::PromoPanel built;
};

TEST_F(PromoPanelTest, ShowsTheBannerAndWakesTheButtonsOnceTheCharacterIsIn) {
    launch("com.example.first");
    ASSERT_TRUE(built.panel->activeSelf());
    EXPECT_FALSE(anyInteractable()) << "asleep while the character pops in";
    run(0.6f);
    engine::GameObject* banner = engine->find("banner");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->getComponent<engine::RawImage>()->texture);
    EXPECT_TRUE(button(scenes::kPromoOpenButton).interactable);
    EXPECT_TRUE(button(scenes::kPromoCloseButton).interactable);
}

TEST_F(PromoPanelTest, TheFramesArePlacedForTheLayout) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        relaunch();
        // Preferences outlive relaunch() and `now` stands still, so the time stored by the first
        // pass would keep the same id within its 3600 interval and the panel hidden.
        prefs.deleteKey(game::CrossPromo::shownKey("com.example.first"));
        launch("com.example.first", landscape);
        ASSERT_TRUE(built.panel->activeSelf());
        engine::GameObject* shownLayout =
            landscape ? CrossPromo::Instance->promoL.get() : CrossPromo::Instance->promoP.get();
        engine::GameObject* hiddenLayout =
            landscape ? CrossPromo::Instance->promoP.get() : CrossPromo::Instance->promoL.get();
        EXPECT_TRUE(shownLayout->activeSelf());
        EXPECT_FALSE(hiddenLayout->activeSelf());
        // Scale and position are set on the parent of the object that carries the frame, so the
        // check climbs one level.
        auto* frame = (landscape ? built.landscapeFrame : built.portraitFrame)
                          ->gameObject()
                          .parent()
                          ->getComponent<engine::RectTransform>();
        const float scale = landscape ? 1.2f : 0.9f;
        EXPECT_EQ(frame->scale(), (engine::Vec2{scale, scale}));
        EXPECT_EQ(frame->anchoredPosition(),
                  landscape ? (engine::Vec2{434.0f, -264.0f}) : (engine::Vec2{158.0f, -288.0f}));
    }
}

TEST_F(PromoPanelTest, OpeningHidesThePanelAndFollowsTheLinkOnce) {
    launch("com.example.first");
    run(0.6f);
    // The reference is taken while the panel is up, because button() finds only active objects and
    // the second press comes after the panel has hidden itself.
    engine::Button& open = button(scenes::kPromoOpenButton);
    open.press();
    EXPECT_FALSE(built.panel->activeSelf());
    EXPECT_FALSE(anyInteractable());
    open.press();
    EXPECT_EQ(links.opened, Lines{"https://play.google.com/store/apps/details?id=com.example.first"});
    EXPECT_EQ(eventLines(), (Lines{"Cross Promotion:Show:com.example.first=1",
                                   "Cross Promotion:Clicked to open:com.example.first=1"}));
}

TEST_F(PromoPanelTest, PseudoIdsOpenTheirSocialPages) {
    // The id is split at its dots. In crossfacebook.12345.mypage the number goes into the app link
    // and the last part into the web page. An id with a part missing opens nothing, yet the press
    // still hides the panel.
    const struct {
        const char* bundleId;
        Lines opened;
    } cases[] = {
        {"crossfacebook.12345.mypage", {"fb://profile/12345", "https://www.facebook.com/mypage?fref=ts"}},
        {"crosstwitter.someone", {"twitter://user?screen_name=someone", "https://twitter.com/someone"}},
        {"crossinstagram.someone",
         {"instagram://user?username=someone", "https://www.instagram.com/someone"}},
        {"crossyoutube.someone", {"https://www.youtube.com/user/someone"}},
        {"crossfacebook.12345", {}},
        {"crosstwitter", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundleId);
        relaunch();
        links.opened.clear();
        prefs.deleteKey(game::CrossPromo::shownKey(c.bundleId));
        launch(c.bundleId);
        run(0.6f);
        button(scenes::kPromoOpenButton).press();
        // Gives a link that opens some time after the press the chance to be counted as well.
        run(1.2f);
        EXPECT_EQ(links.opened, c.opened);
        EXPECT_FALSE(built.panel->activeSelf());
    }
}

TEST_F(PromoPanelTest, HostileIdsNeverReachAnOpener) {
    for (const char* id :
         {"com.x;rm -rf ~", "com.x$(reboot)", "javascript:alert(1)", "file:///etc/passwd", "com.x`id`"}) {
        SCOPED_TRACE(id);
        relaunch();
        // Events pile up in the fixture, so they are emptied for each id; otherwise the count of
        // one error below would hold only in the first pass.
        analytics.events.clear();
        links.asked.clear();
        prefs.deleteKey(game::CrossPromo::shownKey(id));
        // None of these ids holds a quote or a backslash, so pasting them in as they stand still
        // gives valid JSON.
        feed = feedOf(R"({"bundleId":")" + std::string(id) + R"(","interval":"1","image":")" +
                      server.url("/banner.png") + R"("})");
        engine->registerScene(1, [this](engine::Engine& e) {
            built = scenes::buildPromoPanel(e, false);
            built.promo->utcNow = [this] { return now; };
        });
        engine->loadSceneNow(1);
        settle();
        run(0.6f);
        button(scenes::kPromoOpenButton).press();
        run(1.2f);
        EXPECT_TRUE(links.opened.empty());
        EXPECT_EQ(errorCount(), 1) << "the refused link is reported";
    }
    // 5004 characters, put to the links directly without a panel.
    const std::string longId = "com." + std::string(5000, 'a');
    EXPECT_FALSE(links.isInstalled(longId));
}

TEST_F(PromoPanelTest, ClosingFadesEverythingAndFliesTheCharacterAway) {
    launch("com.example.first");
    run(0.6f);
    auto* backdrop = engine->find("backdrop")->getComponent<engine::Image>();
    const float dimmed = backdrop->color().a;
    EXPECT_GT(dimmed, 0.5f);
    button(scenes::kPromoCloseButton).press();
    EXPECT_TRUE(game::FonasFade::fadeout);
    EXPECT_FALSE(anyInteractable());
    EXPECT_TRUE(built.panel->getComponentInChildren<game::ImageFadeOut>()->enabled());
    EXPECT_EQ(eventLines().back(), "Cross Promotion:Close:com.example.first=1");
    // The two runs bracket the moment of hiding: still active about 0.2 s after the press, gone by
    // about 0.7 s.
    run(0.2f);
    EXPECT_TRUE(built.panel->activeSelf()) << "hidden by the end of the flight, not at once";
    EXPECT_LT(backdrop->color().a, dimmed);
    run(0.5f);
    EXPECT_FALSE(built.panel->activeSelf());
    EXPECT_TRUE(links.opened.empty());
}

TEST_F(PromoPanelTest, ClosingFadesTheBannerOfTheLayoutOnShow) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        relaunch();
        prefs.deleteKey(game::CrossPromo::shownKey("com.example.first"));
        launch("com.example.first", landscape);
        run(0.6f);
        engine::RawImage* shown =
            landscape ? CrossPromo::Instance->imgLandscape.get() : CrossPromo::Instance->img.get();
        engine::RawImage* hidden =
            landscape ? CrossPromo::Instance->img.get() : CrossPromo::Instance->imgLandscape.get();
        // Both layouts keep their own banner image, and the hidden one must exist too or the check
        // that it does not fade would mean nothing.
        ASSERT_TRUE(shown && hidden);
        const float before = shown->color().a;
        button(scenes::kPromoCloseButton).press();
        run(0.1f);
        EXPECT_TRUE(shown->gameObject().getComponent<game::ImageFadeOut>()->enabled());
        EXPECT_FALSE(hidden->gameObject().getComponent<game::ImageFadeOut>()->enabled());
        EXPECT_LT(shown->color().a, before) << "the banner on show fades";
    }
}

TEST_F(PromoPanelTest, ALaterBuildRemovesItselfAndThePanelSurvivesReloads) {
    launch("com.example.first");
    // Kept now because the reload overwrites `built` with the copy that is about to remove itself.
    engine::GameObject* root = built.root;
    engine->loadSceneNow(1);
    settle();
    // The second build's objects are gone: only the first copy's are left.
    EXPECT_EQ(engine->find("CrossPromo"), root);
    EXPECT_EQ(&CrossPromo::Instance->gameObject(), root);
    // The first launch accounts for both requests, one for the feed and one for the banner.
    EXPECT_EQ(counting.sent, 2) << "the later copy fetched nothing";
}

} // namespace
