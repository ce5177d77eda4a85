/*
 * Tests the ad start-up from the boot scene to the game scene against a fake network that records
 * its calls as text. Two plain tables cover the tablet rule and the retry delays. The fixture
 * tests boot the scene, raise network events by hand, and then count recorded calls and game scene
 * loads. Each raise() also runs a frame so that the event arrives, and a scene load is given one
 * frame more before it is checked.
 */
#include "ads/AdUnits.hpp"
#include "ads/AdsFixture.hpp"
#include "platform/DeviceScreen.hpp"

#include <string>

namespace {

using game::AdsInit;
using platform::AdListener;
using platform::DeviceScreen;
using System = DeviceScreen::System;

// The first unit of each list is the one that requests must name; the plugin calls name the first
// two.
const std::string kPhoneInterstitial(game::ad_units::kInterstitial[0]);
const std::string kPhoneRewarded(game::ad_units::kRewardedVideo[0]);

// The 1280x800 screen has a diagonal of about 1509 pixels, which at 160 per inch is 9.43 inches.
// The 799x480 one would measure about 23 inches at 40 per inch, so only its longer side can rule
// it out.
TEST(AdsInitDevice, IsTabletByLongerSideSystemAndDiagonal) {
    const struct {
        DeviceScreen screen;
        bool tablet;
        const char* why;
    } table[] = {
        {{1280, 800, 160.0f, System::Android}, true, "diagonal about 9.43 inches"},
        {{1920, 1080, 480.0f, System::Android}, false, "diagonal about 4.59 inches"},
        {{799, 480, 40.0f, System::Ios}, false, "longer side under 800, whatever the density"},
        {{480, 799, 40.0f, System::Android}, false, "a portrait screen measures its height"},
        {{800, 480, 0.0f, System::Android}, true, "no density: an endless diagonal"},
        {{1280, 800, 160.0f, System::Desktop}, false, "a desktop is never a tablet"},
    };
    for (const auto& row : table) EXPECT_EQ(AdsInit::IsTablet(row.screen), row.tablet) << row.why;
}

// Doubling from 1 s reaches 32 s at the sixth failure; the seventh would give 64 and is cut to 60.
// The row with 1000 failures checks that a huge count still gives the cap.
TEST(AdsInitRetry, DelaysDoubleUpToTheCap) {
    const struct {
        int failures;
        float seconds;
    } table[] = {{1, 1.0f}, {2, 2.0f}, {3, 4.0f}, {6, 32.0f}, {7, 60.0f}, {1000, 60.0f}};
    for (const auto& row : table)
        EXPECT_FLOAT_EQ(AdsInit::retryDelay(row.failures), row.seconds) << row.failures;
}

class AdsInitTest : public testsupport::AdsFixture {};

TEST_F(AdsInitTest, StartsTheNetworkWithThePhoneUnitsAndAsksForBothAdsOnceStarted) {
    boot();
    // An assertion that stops the test, because the next checks index the first three calls.
    ASSERT_GE(network.calls.size(), 3u);
    const auto& units = game::ad_units::kInterstitial;
    const auto& rewarded = game::ad_units::kRewardedVideo;
    EXPECT_EQ(network.calls[0], "initialize " + kPhoneInterstitial);
    EXPECT_EQ(network.calls[1],
              "loadInterstitialPlugins " + std::string(units[0]) + "," + std::string(units[1]));
    EXPECT_EQ(network.calls[2],
              "loadRewardedVideoPlugins " + std::string(rewarded[0]) + "," + std::string(rewarded[1]));
    // The shortened word covers requests of both kinds: none may go out before the network reports
    // that it has started.
    EXPECT_EQ(network.count("request"), 0);
    raise([](AdListener& l) { l.onSdkInitialized(""); });
    EXPECT_EQ(network.count("requestInterstitial " + kPhoneInterstitial), 1);
    EXPECT_EQ(network.count("requestRewardedVideo " + kPhoneRewarded), 1);
    frame(); // the scene load asked for takes effect at the end of the frame
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(AdsInit::Instance.get()->gameObject().name(), "AdsInit") << "kept across the scene load";
}

// What happens to the consent dialog in a case. NotAsked means it must not even be loaded;
// LoadedNotReady means the loaded event arrives while the network still reports the dialog as not
// ready.
enum class Dialog { NotAsked, LoadedReady, LoadedNotReady, Failed };

// An empty `gdpr` means the answer is not known yet. `dialog` both steers the events raised and
// sets whether a dialog load is expected; `dialogShown` is purely an expected result.
struct PathCase {
    const char* title;
    std::optional<bool> gdpr;
    bool dialogNeeded;
    Dialog dialog;
    bool dialogShown;
};

class AdsInitPaths : public testsupport::AdsFixture, public ::testing::WithParamInterface<PathCase> {};

// The network's answers are set before boot(), so they are in place from the first frame of the
// start-up. Without a dialog on screen the game must load right away; with one, only after
// `kDialogLead`.
TEST_P(AdsInitPaths, ReachTheGameSceneExactlyOnce) {
    const PathCase& c = GetParam();
    network.gdpr = c.gdpr;
    network.dialogNeeded = c.dialogNeeded;
    network.dialogReady = c.dialog == Dialog::LoadedReady;
    boot();
    raise([](AdListener& l) { l.onSdkInitialized(""); });
    EXPECT_EQ(network.count("loadConsentDialog"), c.dialog == Dialog::NotAsked ? 0 : 1) << c.title;
    if (c.dialog == Dialog::LoadedReady || c.dialog == Dialog::LoadedNotReady)
        raise([](AdListener& l) { l.onConsentDialogLoaded(); });
    if (c.dialog == Dialog::Failed) raise([](AdListener& l) { l.onConsentDialogFailed("no dialog"); });
    EXPECT_EQ(network.count("showConsentDialog"), c.dialogShown ? 1 : 0) << c.title;
    if (c.dialogShown) {
        raise([](AdListener& l) { l.onConsentDialogShown(); });
        // The two runs stop about 0.1 s before and 0.1 s after the lead, which pins the load
        // between them.
        run(AdsInit::kDialogLead - 0.1f);
        EXPECT_EQ(gameLoads, 0) << c.title << ": the dialog shows for a moment first";
        run(0.2f);
    } else {
        frame();
    }
    EXPECT_EQ(gameLoads, 1) << c.title;
    run(AdsInit::kInitTimeout + 1.0f);
    EXPECT_EQ(gameLoads, 1) << c.title << ": the time-out opens nothing a second time";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AdsInitPaths,
    ::testing::Values(PathCase{"GDPR does not apply", false, true, Dialog::NotAsked, false},
                      PathCase{"GDPR not known yet", std::nullopt, true, Dialog::NotAsked, false},
                      PathCase{"GDPR applies, no dialog needed", true, false, Dialog::NotAsked, false},
                      PathCase{"dialog loaded and ready", true, true, Dialog::LoadedReady, true},
                      PathCase{"dialog loaded, not ready", true, true, Dialog::LoadedNotReady, false},
                      PathCase{"dialog failed to load", true, true, Dialog::Failed, false}));

TEST_F(AdsInitTest, OpensTheGameAfterTheTimeOutWhenTheNetworkNeverStarts) {
    // These answers would call for a dialog if the network started in time, so the zero dialog
    // loads expected below are due to the late start alone.
    network.gdpr = true;
    network.dialogNeeded = true;
    boot();
    run(AdsInit::kInitTimeout - 0.1f);
    EXPECT_EQ(gameLoads, 0);
    run(0.2f);
    EXPECT_EQ(gameLoads, 1);
    // A start that comes late still loads ads, but puts no dialog over the game and opens nothing again.
    raise([](AdListener& l) { l.onSdkInitialized(""); });
    frame();
    EXPECT_EQ(network.count("requestInterstitial"), 1);
    EXPECT_EQ(network.count("loadConsentDialog"), 0);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(AdsInitTest, GoesStraightOnWithNoNetwork) {
    // Puts null in both ad network places; it must exist before boot() so that the start-up finds
    // no network.
    testsupport::ScopedServices none({&storage, &prefs, nullptr, &gameServices, nullptr, nullptr});
    boot();
    frame();
    EXPECT_EQ(gameLoads, 1);
}

// One kind of failure, the event that ends a run of failures, and the call text to count. The
// events are plain function pointers, so the lambdas given for them cannot capture anything.
struct RetryCase {
    const char* title;
    void (*fail)(AdListener&);
    void (*succeed)(AdListener&);
    const char* request;
};

class AdsInitRetries : public testsupport::AdsFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(AdsInitRetries, AskAgainAfterAGrowingDelayAndStartOverAfterASuccess) {
    const RetryCase& c = GetParam();
    boot();
    raise([](AdListener& l) { l.onSdkInitialized(""); });
    // Three failures in a row wait 1, 2 and 4 seconds before asking again.
    for (float delay : {1.0f, 2.0f, 4.0f}) {
        // Taken anew each round, so the checks measure only the request that answers this failure.
        const int before = network.count(c.request);
        raise(c.fail);
        // For a delay of 2 s the checks fall at about 1.9 s, with no new request, and 2.1 s, with
        // exactly one.
        run(delay - 0.1f);
        EXPECT_EQ(network.count(c.request), before) << c.title << ": not before " << delay << " s";
        run(0.2f);
        EXPECT_EQ(network.count(c.request), before + 1) << c.title << ": once at " << delay << " s";
    }
    raise(c.succeed);
    const int before = network.count(c.request);
    raise(c.fail);
    // Long enough only if the delay is back at 1 s; a fourth failure in a row would wait 8 s.
    run(1.1f);
    EXPECT_EQ(network.count(c.request), before + 1) << c.title << ": a success starts the delays over";
}

// A video that fails to play must follow the same delays as one that fails to load.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AdsInitRetries,
    ::testing::Values(RetryCase{"interstitial", [](AdListener& l) { l.onInterstitialFailed("", "no fill"); },
                                [](AdListener& l) { l.onInterstitialLoaded(""); }, "requestInterstitial"},
                      RetryCase{"rewarded video",
                                [](AdListener& l) { l.onRewardedVideoFailed("", "no fill"); },
                                [](AdListener& l) { l.onRewardedVideoLoaded(""); }, "requestRewardedVideo"},
                      RetryCase{"rewarded video failed to play",
                                [](AdListener& l) { l.onRewardedVideoFailedToPlay("", "broken"); },
                                [](AdListener& l) { l.onRewardedVideoLoaded(""); }, "requestRewardedVideo"}));

// The network never reports its start here, so the one interstitial request counted at the end
// comes from the dismissal.
TEST_F(AdsInitTest, LoadedFlagsFollowTheEventsAndAShownAdIsFollowedByTheNext) {
    boot();
    raise([](AdListener& l) { l.onInterstitialLoaded(""); });
    raise([](AdListener& l) { l.onRewardedVideoLoaded(""); });
    EXPECT_TRUE(AdsInit::interstitialLoaded);
    EXPECT_TRUE(AdsInit::rewardLoaded);
    raise([](AdListener& l) { l.onInterstitialDismissed(""); });
    EXPECT_EQ(network.count("requestInterstitial " + kPhoneInterstitial), 1);
}

} // namespace
