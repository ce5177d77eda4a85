#pragma once

#include "engine/core/Engine.hpp"
#include "engine/ui/RawImage.hpp"
#include "platform/AnalyticsFake.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/LinksFake.hpp"
#include "platform/Prefs.hpp"
#include "platform/StorageFake.hpp"
#include "platform/WebDesktop.hpp"
#include "promo/CrossPromo.hpp"
#include "promo/DateTicks.hpp"
#include "promo/PromoFeedAddress.hpp"
#include "support/CountingWeb.hpp"
#include "support/LocalServer.hpp"
#include "support/ScopedServices.hpp"
#include "support/TestPictures.hpp"
#include "ui/FonasFade.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace testsupport {

/// The cross-promotion against a real local server: the feed and banners it serves, the desktop web on top,
/// fake links, preferences in memory, open consent and a fixed UTC clock.
class PromoFixture : public ::testing::Test {
protected:
    using Clock = std::chrono::system_clock;

    PromoFixture() : prefs(storage), scoped_(services()) {
        server.http.Get("/feed.json", [this](const httplib::Request& req, httplib::Response& res) {
            feedQueries.push_back(req.get_param_value("t"));
            res.set_content(feed, "application/json");
        });
        server.http.Get("/banner.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(encodedPicture(60, 30), "image/png");
        });
        server.http.Get("/page.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>a page</html>", "text/html");
        });
        server.http.Get("/huge.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, ' ') + "{}", "application/json");
        });
        server.http.Get("/slow.json", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3000));
            res.set_content("{}", "application/json");
        });
        analytics.initialize();
        game::CrossPromo::land = false;
        game::FonasFade::fadeout = false;
        game::PromoFeedAddress::current = server.url("/feed.json");
        relaunch();
    }
    ~PromoFixture() override { game::PromoFeedAddress::current.clear(); }

    platform::Services services() {
        platform::Services s;
        s.storage = &storage;
        s.prefs = &prefs;
        s.analytics = &analytics;
        s.consent = &consent;
        s.web = &web;
        s.links = &links;
        return s;
    }

    static platform::WebLimits limits() {
        platform::WebLimits l;
        // Well under the slow route's answer, yet roomy enough for a loaded machine's quick ones.
        l.totalTimeoutMs = 1500;
        l.maxTextBytes = 2048;
        return l;
    }

    /// A feed listing `apps` (JSON objects) with the switch `on` (JSON text).
    static std::string feedOf(const std::string& apps, const std::string& on = "\"1\"") {
        return R"({"settings":[{"on":)" + on + R"(}],"apps":[)" + apps + "]}";
    }
    std::string app(const std::string& bundleId, const std::string& interval = "\"3600\"",
                    const std::string& image = "/banner.png") const {
        return R"({"bundleId":")" + bundleId + R"(","interval":)" + interval + R"(,"image":")" +
               server.url(image) + R"("})";
    }

    /// A new process as far as the promotion can tell: a new engine, nothing chosen yet. The preferences
    /// stay, as on disk.
    void relaunch() {
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        engine->addFrameTask(platform::pumpServices);
        game::CrossPromo::bId.clear();
        game::CrossPromo::crossLink.clear();
    }

    /// Runs frames (with the real time the downloads need) until nothing has been in flight for a few frames:
    /// a reply waits a frame for the sequence that awaits it.
    void settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int quiet = 0;
        while (quiet < 3 && std::chrono::steady_clock::now() < deadline) {
            engine->frame(0.02f);
            quiet = counting.open > 0 ? 0 : quiet + 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(counting.open, 0) << "downloads still in flight";
    }

    /// Stores `t` as the last time `bundleId` was shown.
    void shownAt(const std::string& bundleId, Clock::time_point t) {
        prefs.setString(game::CrossPromo::shownKey(bundleId), game::DateTicks::toText(t));
    }

    std::vector<std::string> eventLines() const {
        std::vector<std::string> lines;
        for (const auto& e : analytics.events)
            lines.push_back(e.kind == platform::AnalyticsFake::Event::Kind::Design
                                ? e.name + "=" + std::to_string(static_cast<int>(e.value))
                                : "error:" + e.message);
        return lines;
    }
    int errorCount() const {
        int n = 0;
        for (const auto& e : analytics.events) n += e.kind == platform::AnalyticsFake::Event::Kind::Error;
        return n;
    }

    LocalServer server;
    std::string feed;
    std::vector<std::string> feedQueries;
    platform::StorageFake storage;
    platform::Prefs prefs;
    platform::AnalyticsFake analytics;
    platform::ConsentSettings consent{true, std::nullopt};
    platform::WebDesktop desktopWeb{limits()};
    CountingWeb counting{desktopWeb};
    platform::Web& web = counting;
    platform::LinksFake links;
    // 2026-12-24 12:00:00 UTC.
    Clock::time_point now = Clock::time_point(std::chrono::seconds(1798113600));
    std::unique_ptr<engine::Engine> engine;

private:
    ScopedServices scoped_;
};

} // namespace testsupport
