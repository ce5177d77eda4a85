/*
 * Takes the house ad network through loading, showing and closing ads and through the consent
 * dialog, inside a real engine with scripted input and fake storage. The fixture hangs the
 * network's pump on the engine as a frame task, so loading times pass as run() steps frames. The
 * network reports to a recorder that turns callbacks into short strings; a test runs for a while,
 * takes the strings gathered so far and compares them with the expected list. Parameterized tests
 * put both ad kinds through the same script, and a derived fixture switches on load failures.
 */
#include "platform/AdNetworkHouse.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "engine/ui/UiScreen.hpp"
#include "platform/ConsentState.hpp"
#include "platform/HouseAdScreens.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::AdNetworkHouse;
using platform::ConsentStatus;

/// Notes each event by name.
class Recorder : public platform::AdListener {
public:
    void onSdkInitialized(const std::string&) override { events.push_back("initialized"); }
    // Statuses are noted as their integer values: "consent 0>1 cannot" is a change from value 0 to
    // value 1 without permission to collect. Renumbering the enum changes these strings.
    void onConsentStatusChanged(ConsentStatus from, ConsentStatus to, bool can) override {
        events.push_back("consent " + std::to_string(int(from)) + ">" + std::to_string(int(to)) +
                         (can ? " can" : " cannot"));
    }
    void onConsentDialogLoaded() override { events.push_back("dialogLoaded"); }
    void onConsentDialogFailed(const std::string&) override { events.push_back("dialogFailed"); }
    void onConsentDialogShown() override { events.push_back("dialogShown"); }
    void onInterstitialLoaded(const std::string& id) override {
        events.push_back("interstitialLoaded " + id);
    }
    void onInterstitialFailed(const std::string&, const std::string&) override {
        events.push_back("interstitialFailed");
    }
    void onInterstitialDismissed(const std::string&) override { events.push_back("interstitialDismissed"); }
    void onRewardedVideoLoaded(const std::string& id) override { events.push_back("rewardedLoaded " + id); }
    void onRewardedVideoFailed(const std::string&, const std::string&) override {
        events.push_back("rewardedFailed");
    }
    void onRewardedVideoFailedToPlay(const std::string&, const std::string&) override {
        events.push_back("rewardedFailedToPlay");
    }
    void onRewardedVideoClosed(const std::string&) override { events.push_back("rewardedClosed"); }

    // Hands over the events and leaves the list empty, so each comparison sees just what happened
    // since the previous take().
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
    std::vector<std::string> events;
};

class AdNetworkHouseTest : public ::testing::Test {
protected:
    // The times configured here set the waits in the tests: initialization is awaited for 0.15 s
    // against 0.1, ads are still loading at 0.4 s and done at 0.6 against 0.5, and the consent
    // dialog gets 0.25 s against 0.2. Change one side and the other has to follow.
    explicit AdNetworkHouseTest(bool fail = false)
        : prefs(storage), consent(&prefs, {}, true), network(consent, {0.1f, 0.5f, 0.2f, fail}) {
        network.subscribe(recorder);
        // The click test turns canvas points into pointer positions with this height of 720.
        engine::Screen::setSize(1280, 720);
        auto source = std::make_unique<engine::ScriptedInput>();
        // The engine takes ownership of the source; this raw pointer stays usable for scripting
        // only while the engine keeps that source.
        input = source.get();
        engine.input().setSource(std::move(source));
        // Registered under a number so that a test can load the scene again while an ad is open.
        engine.registerScene(1, [](engine::Engine& e) { e.createObject("GameScene"); });
        engine.loadSceneNow(1);
        engine.addFrameTask([this] { network.pump(); });
    }
    // Rounds to whole frames of 0.02 s, halves upward: 0.4 s is 20 frames, and 0.05 s is 2.5, so 3
    // frames.
    void run(float seconds) {
        // Counted in frames: an open ad stops game time.
        for (long n = std::lround(seconds / 0.02f); n > 0; --n) engine.frame(0.02f);
    }
    // Null when the object is missing as well as when it has no button, which lets tests use null
    // to mean that the screen is gone.
    engine::Button* button(const char* name) const {
        engine::GameObject* o = engine.find(name);
        return o ? o->getComponent<engine::Button>() : nullptr;
    }

    /// Loads and shows the consent dialog, as the boot scene does.
    void openConsentDialog() {
        network.loadConsentDialog();
        // Longer than the dialog's 0.2 s load time, so the show call comes after loading has
        // ended.
        run(0.25f);
        network.showConsentDialog();
        run(0.05f);
    }

    // Members are built in this order, and the order matters: prefs needs storage, consent needs
    // prefs, and network needs consent. The engine comes after the network, so it is destroyed
    // first, along with the frame task that calls into the network.
    platform::StorageFake storage;
    platform::Prefs prefs;
    platform::ConsentState consent;
    AdNetworkHouse network;
    Recorder recorder;
    engine::Engine engine;
    engine::ScriptedInput* input = nullptr;
};

// One row of the shared ad script. The last two strings must match the recorder's wording exactly,
// including the unit id that it adds to loaded events.
struct AdKind {
    const char* title;
    bool video;
    float closeDelay;
    const char* loaded;
    const char* closed;
};

// Hides which pair of network calls belongs to the ad kind, so that the test body reads the same
// for both.
class HouseAds : public AdNetworkHouseTest, public ::testing::WithParamInterface<AdKind> {
protected:
    void request() {
        if (GetParam().video)
            network.requestRewardedVideo("unit", {});
        else
            network.requestInterstitial("unit", "", "");
    }
    void show() {
        if (GetParam().video)
            network.showRewardedVideo("unit", "");
        else
            network.showInterstitial("unit");
    }
};

// Follows one ad against its close delay. The screen has been open about 0.1 s at the first press,
// the delay less 0.1 s at the second, and the delay plus 0.2 s at the third, which is the one that
// must close it. Game time is sampled once the ad is open and must not move until it has closed.
TEST_P(HouseAds, LoadAfterTheirTimeAndCloseOnlyAfterTheirDelay) {
    const AdKind& k = GetParam();
    request();
    run(0.4f);
    EXPECT_TRUE(recorder.take().empty()) << k.title << ": still loading";
    run(0.2f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>{k.loaded});
    show();
    run(0.1f);
    const float shownAt = engine.timeState().time;
    engine::Button* close = button("CloseAd");
    ASSERT_NE(close, nullptr) << k.title;
    ASSERT_NE(engine::ScreenStack::find(engine), nullptr);
    EXPECT_NE(engine::ScreenStack::find(engine)->top(), nullptr) << k.title << ": on top, so the game gets no input";
    close->press();
    // The game scene reloads under the ad, as it does after Quit.
    engine.loadScene(1);
    run(k.closeDelay - 0.3f);
    EXPECT_EQ(engine.timeState().time, shownAt) << k.title << ": the game stands still under the ad";
    // Compares the pointer, not just the name: a screen rebuilt after the scene load would have a
    // different button.
    ASSERT_EQ(button("CloseAd"), close) << k.title << ": kept across the scene load";
    EXPECT_FALSE(close->isInteractable()) << k.title;
    close->press();
    run(0.1f);
    EXPECT_TRUE(recorder.take().empty()) << k.title << ": pressing early does nothing";
    run(0.3f);
    ASSERT_TRUE(close->isInteractable()) << k.title;
    close->press();
    run(0.05f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>{k.closed});
    EXPECT_EQ(button("CloseAd"), nullptr) << k.title << ": the screen is gone";
    EXPECT_EQ(engine::ScreenStack::find(engine)->top(), nullptr);
    run(0.1f);
    EXPECT_GT(engine.timeState().time, shownAt) << k.title << ": and goes on once it is closed";
    // Shown once: the next one needs a new load.
    show();
    run(0.05f);
    EXPECT_EQ(button("CloseAd"), nullptr) << k.title;
}

// The delays come from the platform's own constants, so the script's waits follow when those
// change.
INSTANTIATE_TEST_SUITE_P(Kinds, HouseAds,
                         ::testing::Values(AdKind{"interstitial", false, platform::kInterstitialCloseDelay,
                                                  "interstitialLoaded unit", "interstitialDismissed"},
                                           AdKind{"rewarded video", true, platform::kRewardedVideoSeconds,
                                                  "rewardedLoaded unit", "rewardedClosed"}));

// The two kinds differ here: the rewarded video reports that it could not play, while the
// interstitial gives no event at all.
TEST_F(AdNetworkHouseTest, ShowingWhatIsNotLoadedShowsNothing) {
    network.showInterstitial("unit");
    network.showRewardedVideo("unit", "");
    run(0.05f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"rewardedFailedToPlay"});
    EXPECT_EQ(button("CloseAd"), nullptr);
}

TEST_F(AdNetworkHouseTest, TheConsentDialogAsksOnceAndKeepsTheAnswer) {
    network.initialize({});
    run(0.15f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"initialized"});
    // The answer is optional; an unknown one counts as false and stops the test here.
    ASSERT_TRUE(network.gdprApplies().value_or(false));
    ASSERT_TRUE(network.shouldShowConsentDialog());
    network.loadConsentDialog();
    EXPECT_FALSE(network.isConsentDialogReady());
    run(0.25f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"dialogLoaded"});
    ASSERT_TRUE(network.isConsentDialogReady());
    network.showConsentDialog();
    run(0.05f);
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"dialogShown"});
    const engine::UiScreen* dialog = engine::ScreenStack::find(engine)->top();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(button("Allow"), nullptr);
    EXPECT_EQ(dialog->layer, engine::UiScreen::Layer::System) << "over every screen the game opens";
    EXPECT_EQ(dialog->defaultControl(), nullptr) << "no answer is chosen for the player";
    button("Deny")->press();
    run(0.05f);
    // The status goes from value 0, before an answer, to value 1, which the last check shows to be
    // Denied.
    EXPECT_EQ(recorder.take(), std::vector<std::string>{"consent 0>1 cannot"});
    EXPECT_EQ(button("Deny"), nullptr);
    EXPECT_FALSE(network.shouldShowConsentDialog());
    // Denial is stored as 0, so the fallback of -1 tells a stored "no" from a missing answer.
    EXPECT_EQ(prefs.getInt(platform::ConsentState::kPrefsKey, -1), 0);
    EXPECT_EQ(network.consentStatus(), ConsentStatus::Denied);
}

// Each row opens a new dialog, plays its keys or click and checks the outcome. No button is
// selected at first, so Enter or Space alone must leave the question open; Left then selects Allow
// and Right selects Deny.
TEST_F(AdNetworkHouseTest, TheConsentDialogIsAnsweredOnPurposeOnly) {
    using engine::Key;
    const struct {
        const char* title;
        std::vector<Key> keys;
        std::optional<engine::Vec2> click; ///< canvas point, y up
        std::optional<bool> allowed;       ///< nothing: still asking
    } table[] = {
        {"Enter with nothing chosen", {Key::Enter}, {}, std::nullopt},
        {"Space, the tap-to-continue key", {Key::Space}, {}, std::nullopt},
        {"Escape", {Key::Escape}, {}, std::nullopt},
        {"a click beside the buttons", {}, engine::Vec2{640.0f, 400.0f}, std::nullopt},
        {"Left, then Enter", {Key::Left, Key::Enter}, {}, true},
        {"Right, then Space (A)", {Key::Right, Key::Space}, {}, false},
        {"Left, Right, then Enter", {Key::Left, Key::Right, Key::Enter}, {}, false},
        {"a click on Allow", {}, engine::Vec2{470.0f, 223.0f}, true},
        {"a click on Deny", {}, engine::Vec2{810.0f, 223.0f}, false},
    };
    for (const auto& row : table) {
        // Forgets the previous row's answer, so that -1 below really means this row stored
        // nothing.
        prefs.deleteKey(platform::ConsentState::kPrefsKey);
        openConsentDialog();
        ASSERT_NE(button("Allow"), nullptr) << row.title;
        recorder.take();
        for (Key k : row.keys) {
            // Down for one frame and up for the next, so that successive keys arrive as separate
            // presses.
            input->state().key(k) = true;
            engine.frame(0.02f);
            input->state().key(k) = false;
            engine.frame(0.02f);
        }
        if (row.click) {
            // The table counts y upward and the pointer counts it downward: 223 becomes 720 - 223
            // = 497.
            input->state().pointer = {row.click->x, 720.0f - row.click->y};
            input->state().mouseHeld[0] = true;
            engine.frame(0.02f);
            input->state().mouseHeld[0] = false;
            engine.frame(0.02f);
        }
        run(0.05f);
        if (!row.allowed) {
            EXPECT_NE(button("Allow"), nullptr) << row.title << ": still asking";
            EXPECT_EQ(prefs.getInt(platform::ConsentState::kPrefsKey, -1), -1) << row.title;
            // An unanswered dialog is still open; it is removed, with frames to finish the
            // removal, before the next row opens its own.
            if (engine::GameObject* root = engine.find("HouseConsent")) engine.destroy(*root);
            run(0.05f);
            continue;
        }
        EXPECT_EQ(button("Allow"), nullptr) << row.title << ": answered and gone";
        EXPECT_EQ(prefs.getInt(platform::ConsentState::kPrefsKey, -1), *row.allowed ? 1 : 0) << row.title;
        EXPECT_EQ(network.canCollectPersonalInfo(), *row.allowed) << row.title;
    }
}

// TEST_F builds its fixture without arguments, so this subclass passes the failure flag on.
class FailingHouseAds : public AdNetworkHouseTest {
protected:
    FailingHouseAds() : AdNetworkHouseTest(true) {}
};

// Events come in order of load time, not of request: the dialog, asked for last, fails first at
// 0.2 s, and the two ads follow at 0.5 s.
TEST_F(FailingHouseAds, EveryLoadFailsAfterItsTime) {
    network.requestInterstitial("unit", "", "");
    network.requestRewardedVideo("unit", {});
    network.loadConsentDialog();
    run(0.6f);
    EXPECT_EQ(recorder.take(),
              (std::vector<std::string>{"dialogFailed", "interstitialFailed", "rewardedFailed"}));
    EXPECT_FALSE(network.isConsentDialogReady());
}

// Case does not matter, as "SLOW" and "Fail" show. For an unknown or empty word the parser returns
// false and the mode reads Ok afterwards.
TEST(AdsMode, ParsesTheFourWords) {
    const struct {
        const char* text;
        bool ok;
        platform::AdsMode mode;
    } table[] = {{"ok", true, platform::AdsMode::Ok},     {"SLOW", true, platform::AdsMode::Slow},
                 {"Fail", true, platform::AdsMode::Fail}, {"none", true, platform::AdsMode::None},
                 {"", false, platform::AdsMode::Ok},      {"off", false, platform::AdsMode::Ok}};
    for (const auto& row : table) {
        platform::AdsMode mode = platform::AdsMode::Ok;
        EXPECT_EQ(platform::parseAdsMode(row.text, mode), row.ok) << row.text;
        EXPECT_EQ(mode, row.mode) << row.text;
    }
}

} // namespace
