/*
 * Checks which reports game::AnalyticsLogs lets through to the platform services, and under what
 * names and values. Each test puts fakes in the process-wide service table, loads a one-object
 * scene so the reporter starts, calls its log methods and reads what the fakes recorded. Consent
 * matters twice: when the reporter starts, it decides whether analytics is initialized, and at
 * each log call it decides whether the event is sent. Consent must therefore be set before the
 * reporter starts if start-up is to see it. Scores and achievements take another path, through
 * static calls that need no reporter and no open gate.
 */
#include "services/AnalyticsLogs.hpp"

#include "engine/core/Engine.hpp"
#include "game/tables/GameServiceIds.hpp"
#include "platform/AnalyticsDesktop.hpp"
#include "platform/AnalyticsFake.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/GameServicesFake.hpp"
#include "platform/StorageDesktop.hpp"
#include "services/ConsentGate.hpp"
#include "support/ScopedServices.hpp"
#include "support/TempFolder.hpp"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::AnalyticsLogs;
using platform::AnalyticsFake;
using Kind = platform::GameServicesFake::Call::Kind;

// A scene with the one reporter, as the game scene has it.
void buildReporterScene(engine::Engine& e) {
    e.createObject("AnalyticsLogs").addComponent<AnalyticsLogs>();
}

// Member order matters: scoped_ is declared last, so it is built after the fakes whose addresses
// it receives and destroyed before them and the engine.
class AnalyticsLogsTest : public ::testing::Test {
protected:
    AnalyticsLogsTest() : scoped_({nullptr, nullptr, &analytics, &gameServices, &consent}) {
        engine.registerScene(1, buildReporterScene);
    }

    // Builds the scene and runs one frame, so the reporter has started.
    AnalyticsLogs& startReporter() {
        // Loading the scene again replaces the one before, so a reference returned by an earlier
        // call is dead after the next; the frame is needed because initialization happens at
        // start, not on creation.
        engine.loadSceneNow(1);
        engine.frame(0.02f);
        return *AnalyticsLogs::Instance;
    }

    std::vector<std::string> designNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics.events) names.push_back(e.name);
        return names;
    }

    AnalyticsFake analytics;
    platform::GameServicesFake gameServices;
    // The default opens the gate through the first value alone, with the GDPR answer still
    // unknown, so tests that don't mention consent run with events allowed.
    platform::ConsentSettings consent{true, std::nullopt};
    engine::Engine engine;

private:
    testsupport::ScopedServices scoped_;
};

// Below 10, negatives included, the score is its own band. From 10 up, the band runs from the
// leading digit to the next one at the same power of ten: 57 gives 50-60 and 999 gives 900-1000.
// From 1000000 on there is a single open band.
struct BandCase {
    int score;
    const char* name;
};

class ScoreBand : public AnalyticsLogsTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(ScoreBand, NamesTheBandAndCarriesTheScore) {
    AnalyticsLogs& logs = startReporter();
    logs.LogGameOverEventAnalytics(GetParam().score);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, GetParam().name);
    // The exact score travels as a float beside the band name. Both sides are converted alike, so
    // INT_MAX, which a float rounds to 2147483648, still compares equal.
    EXPECT_EQ(analytics.events[0].value, static_cast<float>(GetParam().score));
}

// The values sit on both sides of each power of ten, where the band width changes. INT_MIN is
// included because its magnitude doesn't fit in an int, so negating it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Edges, ScoreBand,
    ::testing::Values(
        BandCase{INT_MIN, "Game Over:Score:-2147483648"}, BandCase{-3, "Game Over:Score:-3"},
        BandCase{0, "Game Over:Score:0"}, BandCase{7, "Game Over:Score:7"}, BandCase{9, "Game Over:Score:9"},
        BandCase{10, "Game Over:Score:10-20"}, BandCase{57, "Game Over:Score:50-60"},
        BandCase{99, "Game Over:Score:90-100"}, BandCase{100, "Game Over:Score:100-200"},
        BandCase{999, "Game Over:Score:900-1000"}, BandCase{1000, "Game Over:Score:1000-2000"},
        BandCase{9999, "Game Over:Score:9000-10000"}, BandCase{10000, "Game Over:Score:10000-20000"},
        BandCase{99999, "Game Over:Score:90000-100000"}, BandCase{100000, "Game Over:Score:100000-200000"},
        BandCase{999999, "Game Over:Score:900000-1000000"}, BandCase{1000000, "Game Over:Score:Over 1000000"},
        BandCase{INT_MAX, "Game Over:Score:Over 1000000"}));

// The gate is open when collection is allowed or when GDPR is known not to apply. An unknown
// answer counts as no permission: false with nullopt stays closed, while false with false opens.
struct GateCase {
    bool canCollect;
    std::optional<bool> gdpr;
    bool open;
};

class Gate : public AnalyticsLogsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gate, DecidesStartUpAndEveryEvent) {
    // Assigning into the member keeps its address, so the service table, which points at it, sees
    // the new consent; this has to come before the reporter starts.
    consent = platform::ConsentSettings(GetParam().canCollect, GetParam().gdpr);
    EXPECT_EQ(game::ConsentGate::isOpen(), GetParam().open);
    AnalyticsLogs& logs = startReporter();
    EXPECT_EQ(analytics.initializeCalls, GetParam().open ? 1 : 0);
    logs.LogButtonClick("Quit");
    logs.LogBox("Gold");
    logs.LogGameOverEventAnalytics(57);
    // Each of the three log calls makes exactly one event, so the count shows that none of the
    // three bypasses the gate.
    EXPECT_EQ(analytics.events.size(), GetParam().open ? 3u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, Gate,
                         ::testing::Values(GateCase{true, std::nullopt, true}, GateCase{true, true, true},
                                           GateCase{true, false, true}, GateCase{false, false, true},
                                           GateCase{false, true, false},
                                           GateCase{false, std::nullopt, false}));

TEST_F(AnalyticsLogsTest, ButtonAndBoxEventsAreNamedAndValuedOne) {
    AnalyticsLogs& logs = startReporter();
    logs.LogButtonClick("Go:Single");
    logs.LogButtonClick("Mute:ON");
    logs.LogBox("Mystery");
    EXPECT_EQ(designNames(),
              (std::vector<std::string>{"Button:Go:Single", "Button:Mute:ON", "Box collected:Mystery"}));
    for (const auto& e : analytics.events) EXPECT_EQ(e.value, 1.0f);
}

TEST_F(AnalyticsLogsTest, TheGateIsReadAgainAtEveryCall) {
    AnalyticsLogs& logs = startReporter();
    logs.LogButtonClick("A");
    // With the GDPR answer unknown, withdrawing collection closes the gate. B is dropped, not held
    // back: it doesn't appear when the gate opens again for C.
    consent.setCanCollectPersonalInfo(false);
    logs.LogButtonClick("B");
    consent.setGdprApplies(false);
    logs.LogButtonClick("C");
    EXPECT_EQ(designNames(), (std::vector<std::string>{"Button:A", "Button:C"}));
}

TEST_F(AnalyticsLogsTest, NoConsentServiceKeepsTheGateClosed) {
    platform::services().consent = nullptr;
    AnalyticsLogs& logs = startReporter();
    logs.LogButtonClick("Quit");
    EXPECT_EQ(analytics.initializeCalls, 0);
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AnalyticsLogsTest, LaterConsentStartsAnalyticsOnlyWithTheNextReporter) {
    consent = platform::ConsentSettings(false, std::nullopt);
    AnalyticsLogs& first = startReporter();
    // The Ref lets the test see that the first reporter is gone after the reload, when the plain
    // reference may no longer be used.
    engine::Ref<AnalyticsLogs> firstRef(first);
    consent.setGdprApplies(false);
    // A further frame with the gate now open still initializes nothing, since the start-up
    // decision is taken once per reporter.
    engine.frame(0.02f);
    EXPECT_EQ(analytics.initializeCalls, 0);
    first.LogButtonClick("Sent before the SDK started");
    // The log call asks only about the gate, not whether analytics was initialized, so the event
    // reaches the service early and is marked as such.
    EXPECT_FALSE(analytics.events.back().afterInitialize);

    AnalyticsLogs& second = startReporter(); // the game scene is loaded again
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(AnalyticsLogs::Instance.get(), &second);
    EXPECT_EQ(analytics.initializeCalls, 1);
}

TEST_F(AnalyticsLogsTest, TheNewestReporterIsTheInstance) {
    startReporter();
    engine::GameObject& extra = engine.createObject("Another");
    // Instance changes as soon as the component is added, with no frame in between.
    AnalyticsLogs& newest = extra.addComponent<AnalyticsLogs>();
    EXPECT_EQ(AnalyticsLogs::Instance.get(), &newest);
    engine.destroy(extra);
    // The first reporter is still in the scene, but Instance becomes null instead of falling back
    // to it.
    EXPECT_EQ(AnalyticsLogs::Instance.get(), nullptr);
}

TEST_F(AnalyticsLogsTest, AchievementAndScoreReportsIgnoreTheGate) {
    // This is a closed row of the gate table, and no scene is loaded, so the two static calls work
    // without a reporter as well.
    consent = platform::ConsentSettings(false, true);
    AnalyticsLogs::submitScore(game::GameServiceIds::leaderboard_distance, -12);
    AnalyticsLogs::unlockAchievement(game::GameServiceIds::achievement_wrong_direction, 100.0);
    ASSERT_EQ(gameServices.calls.size(), 2u);
    EXPECT_EQ(gameServices.calls[0].kind, Kind::Score);
    EXPECT_EQ(gameServices.calls[0].id, game::GameServiceIds::leaderboard_distance);
    EXPECT_EQ(gameServices.calls[0].score, -12);
    EXPECT_EQ(gameServices.calls[1].kind, Kind::Progress);
    EXPECT_EQ(gameServices.calls[1].id, game::GameServiceIds::achievement_wrong_direction);
    EXPECT_EQ(gameServices.calls[1].progress, 100.0);
    gameServices.succeed = false;
    gameServices.pump(); // outcomes, failed or not, are dropped
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AnalyticsLogsTest, MissingServicesDropReports) {
    // Clearing the table removes consent too, so the button click meets a closed gate, while the
    // static calls meet a missing game service. The fakes stay alive to show that nothing reached
    // them.
    platform::services() = {};
    AnalyticsLogs& logs = startReporter();
    logs.LogButtonClick("Quit");
    AnalyticsLogs::submitScore(game::GameServiceIds::leaderboard_distance, 5);
    AnalyticsLogs::unlockAchievement(game::GameServiceIds::achievement_3_rims, 100.0);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(gameServices.calls.empty());
}

// The whole path to the desktop log: lines appear only once analytics started, and only while the gate is
// open.
TEST_F(AnalyticsLogsTest, DesktopLogGetsLinesOnlyAfterStartAndThroughAnOpenGate) {
    testsupport::TempFolder dir;
    platform::StorageDesktop storage(dir.path());
    platform::AnalyticsDesktop desktop(storage);
    platform::services().analytics = &desktop;
    // The log is read afresh on every call; a file that doesn't exist yet can't be opened and
    // counts as 0 lines.
    auto lineCount = [&] {
        std::ifstream in(desktop.logPath());
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    };

    consent = platform::ConsentSettings(false, std::nullopt);
    AnalyticsLogs* logs = &startReporter();
    logs->LogButtonClick("Closed");
    consent.setGdprApplies(false);
    logs->LogButtonClick("Open but not started");
    // The two clicks are lost for different reasons: the first meets a closed gate, the second
    // passes an open one but finds the desktop log not started.
    EXPECT_EQ(lineCount(), 0);

    // The second reporter starts with the gate open, which starts the desktop log; closing the
    // gate afterwards stops the last click, leaving only the line for Started.
    logs = &startReporter();
    logs->LogButtonClick("Started");
    consent.setGdprApplies(true);
    logs->LogButtonClick("Closed again");
    EXPECT_EQ(lineCount(), 1);
}

} // namespace
