/*
 * Checks the cross promotion against a feed from a local test server, from the choice of an app to
 * the banner on screen. Each launch() builds a scene and lets the promotion read the feed: it
 * skips apps that are installed or were shown within their interval, stores the time for the first
 * one due, fetches its banner and only then shows the panel. Tests read the outcome from the
 * panel, the stored times, the reported events and the number of requests. A second group covers
 * the page openers, where an app link can be followed by a web page.
 */
#include "promo/CrossPromo.hpp"

#include "engine/render/Texture.hpp"
#include "platform/LinkRules.hpp"
#include "promo/PromoFixture.hpp"

#include <gtest/gtest.h>

namespace {

using game::CrossPromo;
using std::chrono::seconds;
using testsupport::PromoFixture;
using Lines = std::vector<std::string>;

/// A scene with the promotion and a bare panel: enough to see what it chooses, stores and shows.
class CrossPromoTest : public PromoFixture {
protected:
    void launch(bool landscape = false) {
        engine->registerScene(1, [this, landscape](engine::Engine& e) {
            engine::GameObject& root = e.createObject("CrossPromo");
            panel = &e.createObject("panel", &root);
            portrait = &panel->addComponent<engine::RawImage>();
            engine::GameObject& wide = e.createObject("landscape banner", panel);
            wideImage = &wide.addComponent<engine::RawImage>();
            panel->setActive(false);
            auto& promo = root.addComponent<CrossPromo>();
            promo.landscape = landscape;
            promo.crossPromo = panel;
            promo.img = portrait;
            promo.imgLandscape = wideImage;
            // Reads now at each call, so a test moves the clock by changing the fixture's value
            // between launches.
            promo.utcNow = [this] { return now; };
        });
        engine->loadSceneNow(1);
        settle();
    }
    bool shown() const { return panel->activeSelf(); }
    std::string stored(const std::string& id) const { return prefs.getString(CrossPromo::shownKey(id)); }
    bool storedAny(const std::string& id) const { return prefs.hasKey(CrossPromo::shownKey(id)); }

    engine::GameObject* panel = nullptr;
    engine::RawImage* portrait = nullptr;
    engine::RawImage* wideImage = nullptr;
};

TEST_F(CrossPromoTest, ANeverSeenAppIsChosenAtOnceAndStoredTwice) {
    feed = feedOf(app("com.example.first") + "," + app("com.example.second"));
    launch();
    EXPECT_TRUE(shown());
    EXPECT_EQ(CrossPromo::bId, "com.example.first");
    EXPECT_EQ(CrossPromo::crossLink, "market://details?id=com.example.first");
    ASSERT_TRUE(portrait->texture);
    EXPECT_EQ(portrait->texture->width(), 60);
    EXPECT_FALSE(wideImage->texture);
    EXPECT_EQ(stored("com.example.first"), game::DateTicks::toText(now));
    EXPECT_FALSE(storedAny("com.example.second")) << "later apps are not looked at";
    EXPECT_EQ(storage.writes, 2) << "stored by the schedule rule and again when chosen";
    EXPECT_EQ(feedQueries, Lines{"1798113600"});
    EXPECT_EQ(eventLines(), Lines{"Cross Promotion:Show:com.example.first=1"});
}

TEST_F(CrossPromoTest, AnAppNamedLikeOneOfTheGamesKeysLeavesThatKeyAlone) {
    for (const char* key : {"consent", "settings.sfxVolume", "ads"}) {
        SCOPED_TRACE(key);
        relaunch();
        prefs.setInt(key, 0);
        feed = feedOf(app(key));
        launch();
        EXPECT_TRUE(shown());
        // The fallback 7 tells a lost key from one that still holds 0.
        EXPECT_EQ(prefs.getInt(key, 7), 0);
        EXPECT_EQ(stored(key), game::DateTicks::toText(now));
    }
}

TEST_F(CrossPromoTest, ATimeStoredUnderTheBareBundleIdIsTakenOverOnce) {
    // 5 s is well within the 3600 s interval, so the app is skipped only if the time under the old
    // bare key is honoured; its text then moves unchanged to the new key and the old key goes.
    const std::string before = game::DateTicks::toText(now - seconds(5));
    prefs.setString("com.example.first", before);
    feed = feedOf(app("com.example.first", "3600"));
    launch();
    EXPECT_FALSE(shown()) << "shown 5 s ago, by the old key";
    EXPECT_EQ(stored("com.example.first"), before);
    EXPECT_FALSE(prefs.hasKey("com.example.first"));
}

TEST_F(CrossPromoTest, TheLandscapeLayoutTakesTheBannerInItsSlot) {
    feed = feedOf(app("com.example.first"));
    launch(true);
    EXPECT_TRUE(CrossPromo::land);
    EXPECT_TRUE(wideImage->texture);
    EXPECT_FALSE(portrait->texture);
}

TEST_F(CrossPromoTest, TheIntervalIsStrictAndAClockSetBackMakesTheAppDue) {
    // An app is due when more than its interval has passed: 3600 s is not enough, 3601 s is. With
    // -10 the stored time lies 10 s in the future; the app counts as due then, or a clock set back
    // would keep it hidden until the time was caught up.
    const struct {
        const char* what;
        long agoSeconds;
        bool shown;
    } cases[] = {
        {"exactly the interval ago", 3600, false},
        {"a second past the interval", 3601, true},
        {"just now", 0, false},
        {"the clock went back", -10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        analytics.events.clear();
        const std::string before = game::DateTicks::toText(now - seconds(c.agoSeconds));
        prefs.setString(CrossPromo::shownKey("com.example.first"), before);
        feed = feedOf(app("com.example.first", "3600"));
        launch();
        EXPECT_EQ(shown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(stored("com.example.first"), game::DateTicks::toText(now));
            EXPECT_EQ(eventLines(), Lines{"Cross Promotion:Show:com.example.first=1"});
        } else {
            EXPECT_EQ(stored("com.example.first"), before) << "a skipped app keeps its time";
            EXPECT_EQ(CrossPromo::bId, "");
            EXPECT_EQ(eventLines(), Lines{"Cross Promotion:Already showed:com.example.first=0"});
        }
    }
}

TEST_F(CrossPromoTest, ASecondLaunchWithinTheIntervalShowsNothing) {
    feed = feedOf(app("com.example.first"));
    launch();
    ASSERT_TRUE(shown());
    relaunch();
    analytics.events.clear();
    // The stored time outlives the relaunch and is now 60 s old, still within the interval that
    // app() gives by default.
    now += seconds(60);
    launch();
    EXPECT_FALSE(shown());
    EXPECT_EQ(eventLines(), Lines{"Cross Promotion:Already showed:com.example.first=0"});
}

TEST_F(CrossPromoTest, AnInstalledAppAndARecentlyShownOneLeaveNothingToShow) {
    // Being installed is checked before the schedule, so this app gets no stored time at all.
    links.installed.insert("com.example.installed");
    shownAt("com.example.recent", now - seconds(5));
    feed = feedOf(app("com.example.installed") + "," + app("com.example.recent"));
    launch();
    EXPECT_FALSE(shown());
    EXPECT_EQ(CrossPromo::bId, "");
    EXPECT_FALSE(storedAny("com.example.installed"));
    EXPECT_EQ(eventLines(), (Lines{"Cross Promotion:Already installed:com.example.installed=0",
                                   "Cross Promotion:Already showed:com.example.recent=0"}));
}

TEST_F(CrossPromoTest, OnlyTheTextOneSwitchesTheFeatureOn) {
    // The first column is raw JSON. A number 1 and a string "1" both pass because the text is what
    // is compared; 1.0 has the same value but another text, and "01" and " 1" fail for the same
    // reason.
    const struct {
        const char* on;
        bool shown;
    } cases[] = {{"1", true},       {"\"1\"", true}, {"0", false},      {"true", false},
                 {"\"01\"", false}, {"1.0", false},  {"\" 1\"", false}, {"\"0\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        relaunch();
        analytics.events.clear();
        // A round that showed the app left its time behind; without this the next one could stay
        // hidden because of the interval and not because of the switch.
        prefs.deleteKey(CrossPromo::shownKey("com.example.first"));
        const int writesBefore = storage.writes;
        feed = feedOf(app("com.example.first"), c.on);
        launch();
        EXPECT_EQ(shown(), c.shown);
        if (!c.shown) {
            EXPECT_EQ(eventLines(), Lines{});
            EXPECT_EQ(storage.writes, writesBefore) << "nothing is stored";
        }
    }
}

TEST_F(CrossPromoTest, TheAdFreeMarkerSendsNoRequestAtAll) {
    // The marker is read before the request goes out, so neither the feed nor a banner is fetched
    // and no event is sent.
    prefs.setInt("ads", 1);
    feed = feedOf(app("com.example.first"));
    launch();
    EXPECT_EQ(counting.sent, 0);
    EXPECT_TRUE(feedQueries.empty());
    EXPECT_FALSE(shown());
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(CrossPromoTest, AFeedAddressSwitchedOffFetchesAndLogsNothing) {
    // An empty address means the feature is off; it is not an error, so no error event is expected
    // either.
    game::PromoFeedAddress::current.clear();
    relaunch();
    feed = feedOf(app("com.example.first"));
    launch();
    EXPECT_EQ(counting.sent, 0);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(CrossPromoTest, ABrokenFeedEndsWithOneErrorAndKeepsOnlyWhatTheScheduleStored) {
    const std::string recent = game::DateTicks::toText(now - seconds(5));
    // The rows go from text that is no JSON to a feed with one bad entry. The interval must be a
    // whole number that fits 32 bits: 2147483648 is one more than the largest int. In the last row
    // the entry passes the schedule, which stores its time, and fails only when the picture is
    // needed, so that key alone remains.
    const struct {
        const char* what;
        std::string feed;
        Lines storedKeys; // besides the recent one set up below
    } cases[] = {
        {"not JSON", "<html>502 Bad Gateway</html>", {}},
        {"cut short", feedOf(app("com.example.first")).substr(0, 40), {}},
        {"no settings", R"({"apps":[]})", {}},
        {"settings not a list", R"({"settings":{"on":"1"},"apps":[]})", {}},
        {"no apps", R"({"settings":[{"on":"1"}]})", {}},
        {"no bundle id", feedOf(R"({"interval":"1","image":"x"})"), {}},
        {"bundle id of the wrong kind", feedOf(R"({"bundleId":{"a":1},"interval":"1","image":"x"})"), {}},
        {"interval with letters", feedOf(app("com.example.first", "\"12a\"")), {}},
        {"interval a fraction", feedOf(app("com.example.first", "1.5")), {}},
        {"interval past 32 bits", feedOf(app("com.example.first", "\"2147483648\"")), {}},
        {"interval with spaces", feedOf(app("com.example.first", "\" 12\"")), {}},
        {"broken after a skipped app",
         feedOf(app("com.example.recent") + "," + app("com.example.first", "null")),
         {}},
        {"new app without a picture",
         feedOf(R"({"bundleId":"com.example.first","interval":"1"})"),
         {"com.example.first"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        analytics.events.clear();
        storage.files.clear();
        prefs.deleteKey(CrossPromo::shownKey("com.example.first"));
        prefs.setString(CrossPromo::shownKey("com.example.recent"), recent);
        const int sentBefore = counting.sent;
        feed = c.feed;
        launch();
        EXPECT_FALSE(shown());
        EXPECT_EQ(CrossPromo::bId, "");
        // Errors are counted alone because the row with a skipped app also reports that skip.
        EXPECT_EQ(errorCount(), 1);
        EXPECT_EQ(stored("com.example.recent"), recent);
        EXPECT_EQ(storedAny("com.example.first"), !c.storedKeys.empty());
        EXPECT_EQ(counting.sent - sentBefore, 1) << "no banner is fetched";
    }
}

TEST_F(CrossPromoTest, AStoredTimeThatIsNotADateEndsTheFeed) {
    // The values fail in different ways: no number, a fraction, a number too large for 64 bits,
    // and the largest signed 64-bit number, which can be parsed but lies outside the accepted
    // dates.
    for (const char* bad : {"yesterday", "12.5", "99999999999999999999", "9223372036854775807"}) {
        SCOPED_TRACE(bad);
        relaunch();
        analytics.events.clear();
        prefs.setString(CrossPromo::shownKey("com.example.first"), bad);
        feed = feedOf(app("com.example.first") + "," + app("com.example.second"));
        launch();
        EXPECT_FALSE(shown());
        EXPECT_EQ(errorCount(), 1);
        EXPECT_EQ(stored("com.example.first"), bad);
        EXPECT_FALSE(storedAny("com.example.second")) << "nothing after the broken app is looked at";
    }
}

TEST_F(CrossPromoTest, DownloadFailuresAreOneErrorEventEach) {
    const struct {
        const char* what;
        std::string feedPath;
        std::string image;
        // False when the feed itself fails, so that no app is chosen; true when only the banner is
        // lost.
        bool chosen;
    } cases[] = {
        {"no server", "", "/banner.png", false},
        {"feed over the size cap", "/huge.json", "/banner.png", false},
        {"feed past the time-out", "/slow.json", "/banner.png", false},
        {"banner not a picture", "/feed.json", "/page.html", true},
        {"banner missing", "/feed.json", "/nothing.png", true},
        {"banner past the time-out", "/feed.json", "/slow.json", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::PromoFeedAddress::current =
            c.feedPath.empty() ? "http://127.0.0.1:1/feed.json" : server.url(c.feedPath);
        relaunch();
        analytics.events.clear();
        prefs.deleteKey(CrossPromo::shownKey("com.example.first"));
        feed = feedOf(app("com.example.first", "\"3600\"", c.image));
        launch();
        EXPECT_FALSE(shown());
        EXPECT_EQ(errorCount(), 1);
        // This also shows that the Show event waits for the banner: in the rows with a chosen app
        // the one event is the error.
        EXPECT_EQ(analytics.events.size(), 1u) << "nothing else is reported";
        // The app counts as shown once chosen, before its banner has arrived.
        EXPECT_EQ(storedAny("com.example.first"), c.chosen);
        EXPECT_EQ(CrossPromo::bId, c.chosen ? "com.example.first" : "");
    }
}

TEST_F(CrossPromoTest, ALaterCopyRemovesItselfAndFetchesNothing) {
    feed = feedOf(app("com.example.first"));
    launch();
    CrossPromo* first = CrossPromo::Instance.get();
    // The first promotion survives this load, and the scene builds a second one, which has to go
    // without a request.
    engine->loadSceneNow(1);
    settle();
    EXPECT_EQ(CrossPromo::Instance.get(), first);
    EXPECT_EQ(counting.sent, 2) << "one feed and one banner per launch";
    EXPECT_EQ(engine->findObjectOfType<CrossPromo>(true), first);
}

// With the feed off no download takes part, so the opened links and error events come from the
// openers called by the test.
class PageOpeners : public CrossPromoTest {
protected:
    void SetUp() override {
        game::PromoFeedAddress::current.clear();
        relaunch();
        launch();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) engine->frame(0.02f);
    }
};

// The waits are bracketed and not measured: Facebook's page opens between 0.9 s and 1.1 s,
// Twitter's within 0.6 s and Instagram's within 1.1 s. YouTube has no app link and opens its web
// page at once.
TEST_F(PageOpeners, FallBackToTheWebPageWhenTheGameKeepsFocus) {
    CrossPromo::Instance->OpenFacebookPage("12345", "mypage");
    EXPECT_EQ(links.opened, Lines{"fb://profile/12345"});
    run(0.9f);
    EXPECT_EQ(links.opened.size(), 1u);
    run(0.2f);
    EXPECT_EQ(links.opened, (Lines{"fb://profile/12345", "https://www.facebook.com/mypage?fref=ts"}));
    links.opened.clear();
    CrossPromo::Instance->OpenTwitterPage("someone");
    run(0.6f);
    EXPECT_EQ(links.opened, (Lines{"twitter://user?screen_name=someone", "https://twitter.com/someone"}));
    links.opened.clear();
    CrossPromo::Instance->OpenInstagramPage("someone");
    run(1.1f);
    EXPECT_EQ(links.opened,
              (Lines{"instagram://user?username=someone", "https://www.instagram.com/someone"}));
    links.opened.clear();
    CrossPromo::Instance->OpenYoutubePage("someone");
    EXPECT_EQ(links.opened, Lines{"https://www.youtube.com/user/someone"});
}

TEST_F(PageOpeners, LeavingTheGameDuringTheWaitKeepsTheDeepLinkOnly) {
    CrossPromo::Instance->OpenInstagramPage("someone");
    run(0.3f);
    // The pause comes 0.3 s into the wait and stands for the app link having opened another app,
    // so the web page is dropped.
    engine->applicationPause(true);
    run(1.0f);
    EXPECT_EQ(links.opened, Lines{"instagram://user?username=someone"});
    // The flag was cleared by that wait, so the next opener falls back again.
    CrossPromo::Instance->OpenTwitterPage("someone");
    run(0.6f);
    EXPECT_EQ(links.opened.back(), "https://twitter.com/someone");
}

TEST_F(PageOpeners, NamesThatAreNotAccountNamesOpenNothingAndAreOneErrorEach) {
    const std::string names[] = {
        "x;reboot", "$(reboot)", "user@evil:1/x", "-n",
        "",         "a b",       "name?x=1",      std::string(platform::kMaxAccountName + 1, 'a')};
    CrossPromo& promo = *CrossPromo::Instance;
    int errors = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        promo.OpenYoutubePage(name);
        promo.OpenTwitterPage(name);
        promo.OpenInstagramPage(name);
        promo.OpenFacebookPage(name, "page");
        // Both Facebook names are checked before anything opens: a good profile number with a bad
        // page name must not open the app link.
        promo.OpenFacebookPage("12345", name);
        run(1.1f);
        // gtest evaluates the message only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(links.opened.empty()) << links.opened.front();
        // Five refused calls per name, so the total climbs 5, 10 and so on to 40 for the eight
        // names.
        EXPECT_EQ(errorCount(), errors += 5);
    }
    promo.OpenTwitterPage(std::string(platform::kMaxAccountName, 'a'));
    run(0.6f);
    EXPECT_EQ(links.opened.size(), 2u) << "the longest name still opens";
}

TEST_F(CrossPromoTest, EventNamesFromAHugeBundleIdAreCut) {
    // As long as the test feed can carry.
    const std::string huge = "com.example." + std::string(1500, 'a');
    feed = feedOf(app(huge));
    launch();
    ASSERT_EQ(analytics.events.size(), 1u);
    // The uncut name would have 1533 characters: 21 for the prefix and 1512 for the bundle id.
    EXPECT_EQ(analytics.events[0].name.size(), 256u) << analytics.events[0].message;
    EXPECT_TRUE(analytics.events[0].name.starts_with("Cross Promotion:Show:com.example.aaa"));
}

} // namespace
