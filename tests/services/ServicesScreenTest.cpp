/*
 * Runs the achievements and leaderboard buttons against fake game services and records the order
 * of analytics events, sign-ins and screens. A press first sends its event; while the shared
 * loggedIn flag is false it asks for a sign-in and shows its screen on completion, and once the
 * flag is true it shows the screen directly. Completions wait until pump is called, so a test can
 * look at the state before and after the answer.
 */
#include "ads/Waterfall.hpp"
#include "engine/core/Engine.hpp"
#include "platform/AnalyticsFake.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/GameServicesFake.hpp"
#include "services/Achievements.hpp"
#include "services/AnalyticsLogs.hpp"
#include "services/LoadLeaderboard.hpp"
#include "support/ScopedServices.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = platform::GameServicesFake::Call::Kind;
using Screen = platform::GameServices::Screen;

/// Game services that note how many analytics events had gone out when each sign-in was asked for.
class WatchedServices : public platform::GameServicesFake {
public:
    explicit WatchedServices(const platform::AnalyticsFake& analytics) : analytics_(analytics) {}
    void signIn(Completion done) override {
        // Counted before the call is forwarded, so the number tells what had been sent at the
        // moment of the request.
        eventsAtSignIn.push_back(analytics_.events.size());
        GameServicesFake::signIn(std::move(done));
    }
    std::vector<std::size_t> eventsAtSignIn;

private:
    const platform::AnalyticsFake& analytics_;
};

void buildButtons(engine::Engine& e) {
    e.createObject("AnalyticsLogs").addComponent<game::AnalyticsLogs>();
    e.createObject("Achievements").addComponent<game::Achievements>();
    e.createObject("Leaderboard").addComponent<game::LoadLeaderboard>();
}

class ServicesScreenTest : public ::testing::Test {
protected:
    ServicesScreenTest() : scoped_({nullptr, nullptr, &analytics, &services, &consent}) {
        // The flag is static and outlives the fixture, so it is cleared here and in the destructor
        // to keep one test's sign-in from changing the next.
        game::Waterfall::loggedIn = false;
        engine.registerScene(1, buildButtons);
        engine.loadSceneNow(1);
        engine.frame(0.02f);
    }
    ~ServicesScreenTest() override { game::Waterfall::loggedIn = false; }

    void pressAchievements() { engine.findObjectOfType<game::Achievements>()->loadAchievements(); }
    void pressLeaderboard() { engine.findObjectOfType<game::LoadLeaderboard>()->loadLeaderbaord(); }

    std::vector<Kind> kinds() const {
        std::vector<Kind> k;
        for (const auto& c : services.calls) k.push_back(c.kind);
        return k;
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }

    platform::AnalyticsFake analytics;
    // Holds a reference to analytics, which therefore has to be declared above it.
    WatchedServices services{analytics};
    platform::ConsentSettings consent{true, std::nullopt};
    engine::Engine engine;

private:
    testsupport::ScopedServices scoped_;
};

TEST_F(ServicesScreenTest, APressBeforeTheStartUpSignInSignsInAgainAndShowsWhenThatCompletes) {
    services.signIn([](bool) { game::Waterfall::loggedIn = true; }); // the scene start's own attempt
    pressAchievements();
    // Neither request has completed, so loggedIn is still false and the press signs in by itself.
    // Pumping completes both, and the one screen comes from the press.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::SignIn, Kind::SignIn}));
    services.pump();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::SignIn, Kind::SignIn, Kind::Show}));
    EXPECT_EQ(services.calls.back().screen, Screen::Achievements);
    EXPECT_TRUE(game::Waterfall::loggedIn);
}

TEST_F(ServicesScreenTest, AfterAFailedSignInBothButtonsShowAtOnce) {
    services.succeed = false;
    pressLeaderboard();
    services.pump();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::SignIn, Kind::Show}));
    EXPECT_EQ(services.calls[1].screen, Screen::Leaderboards);
    EXPECT_FALSE(services.signedIn());
    EXPECT_TRUE(game::Waterfall::loggedIn) << "a failed attempt still counts as done";

    // The flag is now true although signedIn is false, so both presses go straight to their
    // screens and leave no completion waiting.
    services.calls.clear();
    pressAchievements();
    pressLeaderboard();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::Show, Kind::Show}));
    EXPECT_EQ(services.calls[0].screen, Screen::Achievements);
    EXPECT_EQ(services.calls[1].screen, Screen::Leaderboards);
    EXPECT_EQ(services.pendingCompletions(), 0u);
}

TEST_F(ServicesScreenTest, EachPressReportsOneEventBeforeAnySignIn) {
    pressAchievements();
    pressLeaderboard();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"Button:Achievements", "Button:Leaderboard"}));
    // One event had gone out at the first sign-in and two at the second, so each event precedes
    // its own sign-in. The four calls checked below are two sign-ins followed by the two screens
    // in press order.
    EXPECT_EQ(services.eventsAtSignIn, (std::vector<std::size_t>{1, 2}));
    services.pump();
    EXPECT_EQ(analytics.events.size(), 2u) << "the sign-in and the screens add no events";
    ASSERT_EQ(services.calls.size(), 4u);
    EXPECT_EQ(services.calls[2].screen, Screen::Achievements);
    EXPECT_EQ(services.calls[3].screen, Screen::Leaderboards);
}

} // namespace
