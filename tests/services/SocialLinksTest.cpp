/*
 * Drives the link buttons in a small scene with fake links and analytics, and checks which
 * addresses are opened, when, and which events are reported. The fixture sets the shared accounts
 * and services first, then loads the scene and runs a frame, so the buttons start with both in
 * place. Facebook and Twitter try an app address and fall back to the web page after about a
 * second of frames, unless the application was paused meanwhile. The parameterised tests use the
 * same scene with other accounts and look at which buttons remain.
 */
#include "engine/core/Engine.hpp"
#include "platform/AnalyticsFake.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/LinksFake.hpp"
#include "services/AnalyticsLogs.hpp"
#include "services/FacebookButton.hpp"
#include "services/MoreGames.hpp"
#include "services/SocialAccounts.hpp"
#include "services/Twitter.hpp"
#include "services/Youtube.hpp"
#include "support/ScopedServices.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using game::SocialAccounts;

// The object names matter: the test of hidden buttons looks them up by these strings.
void buildButtons(engine::Engine& e) {
    e.createObject("AnalyticsLogs").addComponent<game::AnalyticsLogs>();
    e.createObject("Facebook").addComponent<game::FacebookButton>();
    e.createObject("Twitter").addComponent<game::Twitter>();
    e.createObject("YouTube").addComponent<game::Youtube>();
    e.createObject("MoreApps").addComponent<game::MoreGames>();
}

/// The links the tests configure for themselves; the game has none of its own.
const SocialAccounts kAccounts{"1000001", "example.page", "example_account", "example-channel",
                               "Example_Maker"};

/// Sets the accounts for one test and empties them again after it.
struct ConfiguredAccounts {
    // The accounts are one shared object, so clearing them in the destructor keeps a test's values
    // from leaking into the next, even when an assertion ends the test early.
    explicit ConfiguredAccounts(const SocialAccounts& accounts) { SocialAccounts::current() = accounts; }
    ~ConfiguredAccounts() { SocialAccounts::current() = {}; }
};

class SocialLinksTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, whatever this list says: fakes and engine,
    // then the accounts, then the services. The scene loads in the body, after all of them. On the
    // way out scoped_ goes first, while the fakes it was given still exist.
    explicit SocialLinksTest(const SocialAccounts& accounts = kAccounts)
        : accounts_(accounts), scoped_(set()) {
        engine.registerScene(1, buildButtons);
        engine.loadSceneNow(1);
        engine.frame(0.02f);
    }

    // Runs while the fixture is still being constructed, so it may use just the members declared
    // above accounts_.
    platform::Services set() {
        platform::Services s;
        s.analytics = &analytics;
        s.consent = &consent;
        s.links = &links;
        return s;
    }
    // Steps the engine in frames of 0.02 seconds, so 0.9 seconds is about 45 frames. No real time
    // passes.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) engine.frame(0.02f);
    }
    template <class C> C& button() { return *engine.findObjectOfType<C>(); }
    Lines eventNames() const {
        Lines names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }

    platform::AnalyticsFake analytics;
    platform::ConsentSettings consent{true, std::nullopt};
    platform::LinksFake links;
    engine::Engine engine;

private:
    ConfiguredAccounts accounts_;
    testsupport::ScopedServices scoped_;
};

// These depend on kAccounts being defined earlier in the same file, since such objects are
// initialised in order of definition.
const std::string kFacebookApp = SocialAccounts::facebookApp(kAccounts.facebookProfileId);
const std::string kFacebookWeb = SocialAccounts::facebookWeb(kAccounts.facebookPage);
const std::string kTwitterApp = SocialAccounts::twitterApp(kAccounts.twitterAccount);
const std::string kTwitterWeb = SocialAccounts::twitterWeb(kAccounts.twitterAccount);

TEST_F(SocialLinksTest, WithoutTheAppTheWebPageFollowsASecondLater) {
    button<game::FacebookButton>().fb();
    button<game::Twitter>().tw();
    EXPECT_EQ(links.opened, (Lines{kFacebookApp, kTwitterApp}));
    // The two runs stop on either side of the one-second wait, at about 0.9 and 1.1 seconds after
    // the press.
    run(0.9f);
    EXPECT_EQ(links.opened.size(), 2u) << "still waiting for the apps";
    run(0.2f);
    EXPECT_EQ(links.opened, (Lines{kFacebookApp, kTwitterApp, kFacebookWeb, kTwitterWeb}));
    EXPECT_EQ(kFacebookApp, "fb://profile/1000001");
    EXPECT_EQ(kFacebookWeb, "https://www.facebook.com/example.page?fref=ts");
    EXPECT_EQ(kTwitterApp, "twitter://user?screen_name=example_account");
}

TEST_F(SocialLinksTest, AnAppThatTookOverKeepsTheWebPageShutUntilTheNextPress) {
    button<game::FacebookButton>().fb();
    run(0.4f);
    // The pause falls 0.4 seconds into the wait and stands for the app coming to the front. The
    // run after it goes well past one second, so a fallback that was merely delayed by the pause
    // would show up.
    engine.applicationPause(true);
    engine.applicationPause(false);
    run(1.0f);
    EXPECT_EQ(links.opened, Lines{kFacebookApp});

    // A pause long before the press is forgotten by the press itself.
    links.opened.clear();
    engine.applicationPause(true);
    engine.applicationPause(false);
    button<game::FacebookButton>().fb();
    button<game::Twitter>().tw();
    run(1.1f);
    EXPECT_EQ(links.opened, (Lines{kFacebookApp, kTwitterApp, kFacebookWeb, kTwitterWeb}));
}

TEST_F(SocialLinksTest, YouTubeAndTheStoreOpenAtOnceAndOnlyTheStoreIsNotReported) {
    button<game::Youtube>().you();
    button<game::MoreGames>().more();
    // The fake keeps what was asked for apart from what was opened, because the store address is
    // replaced by a web search on the desktop.
    EXPECT_EQ(links.asked,
              (Lines{"https://www.youtube.com/user/example-channel", "market://search?q=pub:Example_Maker"}));
    EXPECT_EQ(links.opened.size(), 2u) << "the desktop opens both: the store as its web search";
    EXPECT_EQ(eventNames(), Lines{"Button:Youtube"});

    button<game::FacebookButton>().fb();
    button<game::Twitter>().tw();
    run(1.1f);
    EXPECT_EQ(eventNames(), (Lines{"Button:Youtube", "Button:Facebook", "Button:Twitter"}))
        << "one event a press, none for the wait's web page";
}

/// Only what the configuration names shows: a button that would open nobody's page is hidden.
class UnconfiguredLinks : public SocialLinksTest,
                          public ::testing::WithParamInterface<std::pair<SocialAccounts, Lines>> {
protected:
    // The test framework sets the parameter before it constructs the fixture, so GetParam() can be
    // read here.
    UnconfiguredLinks() : SocialLinksTest(GetParam().first) {}
};

TEST_P(UnconfiguredLinks, HideTheirButtons) {
    Lines shown;
    // A hidden button is one that find() no longer returns by name after the fixture's first
    // frame.
    for (const char* name : {"Facebook", "Twitter", "YouTube", "MoreApps"})
        if (engine.find(name)) shown.push_back(name);
    EXPECT_EQ(shown, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    SocialLinks, UnconfiguredLinks,
    ::testing::Values(std::pair{SocialAccounts{}, Lines{}},
                      std::pair{kAccounts, Lines{"Facebook", "Twitter", "YouTube", "MoreApps"}},
                      // Facebook needs both the profile for its app and the page for the web.
                      std::pair{SocialAccounts{"1000001", "", "example_account", "", ""}, Lines{"Twitter"}},
                      std::pair{SocialAccounts{"", "", "", "example-channel", "Example_Maker"},
                                Lines{"YouTube", "MoreApps"}}));

} // namespace
