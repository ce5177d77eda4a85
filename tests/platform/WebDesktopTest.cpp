/*
 * Drives platform::WebDesktop against an HTTP server running in the test process. A request hands
 * over a callback, and the callback runs only when the test thread calls pump(), so the helpers
 * issue a request and then pump in await() until the reply is stored. The fixture registers one
 * route per behaviour and sets small limits, so that size, pixel and time caps are reached
 * quickly. The tests at the end build their own WebDesktop, to look at a library that cannot be
 * loaded, at when the worker thread starts and at destruction in mid-transfer.
 */
#include "platform/WebDesktop.hpp"

#include "engine/render/Texture.hpp"
#include "support/LocalServer.hpp"
#include "support/TestPictures.hpp"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testsupport::LocalServer;

/// Pumps like the game loop until the reply is in (or 10 s pass, which fails the test).
template <class Reply> Reply await(platform::Web& web, std::optional<Reply>& slot) {
    // A steady clock keeps the 10 s limit true even if the system time is changed during the run.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!slot && std::chrono::steady_clock::now() < deadline) {
        web.pump();
        std::this_thread::sleep_for(2ms);
    }
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a time-out the caller goes on with a default Reply.
    EXPECT_TRUE(slot) << "no reply";
    return slot.value_or(Reply{});
}

platform::WebText getText(platform::Web& web, const std::string& url) {
    std::optional<platform::WebText> reply;
    // The callback writes into a local of this function. It runs inside await()'s pump() on this
    // same thread, so the slot needs no lock.
    web.getText(url, [&](platform::WebText r) { reply = std::move(r); });
    return await(web, reply);
}

platform::WebImage getImage(platform::Web& web, const std::string& url) {
    std::optional<platform::WebImage> reply;
    web.getImage(url, [&](platform::WebImage r) { reply = std::move(r); });
    return await(web, reply);
}

platform::WebLimits smallLimits() {
    platform::WebLimits l;
    l.totalTimeoutMs = 700; // under the slow route's second, roomy for quick answers on a loaded machine
    l.maxTextBytes = 1000;
    l.maxImageBytes = 20000;
    // 10000 pixels: the 50 x 20 banner (1000) fits, while the 101 x 100 picture (10100) is just
    // over.
    l.maxImagePixels = 100 * 100;
    return l;
}

class WebDesktopTest : public ::testing::Test {
protected:
    WebDesktopTest() {
        server.http.Get("/feed", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes the query, which shows that it reached the server. Without a t parameter the
            // body is just "feed t=", as after the redirect from /moved.
            res.set_content("feed t=" + req.get_param_value("t"), "application/json");
        });
        server.http.Get("/moved",
                        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/feed"); });
        server.http.Get("/loop",
                        [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server.http.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        server.http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Longer than the 700 ms total time-out, so the fixture's client gives up before this
            // answer is sent.
            std::this_thread::sleep_for(1s);
            res.set_content("late", "text/plain");
        });
        server.http.Get("/banner.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(testsupport::encodedPicture(50, 20), "image/png");
        });
        server.http.Get("/big.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(testsupport::encodedPicture(101, 100), "image/png");
        });
        server.http.Get("/page.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html></html>", "text/html");
        });
    }

    // Declared before web, so it is destroyed after it: the client is gone before its server goes
    // away.
    LocalServer server;
    platform::WebDesktop web{smallLimits()};
};

TEST_F(WebDesktopTest, DeliversTextOnlyWhenPumped) {
    std::optional<platform::WebText> reply;
    web.getText(server.url("/feed?t=42"), [&](platform::WebText r) { reply = std::move(r); });
    // Time enough for a local transfer to finish in the background. The reply must still be empty,
    // because nothing has pumped yet.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(reply) << "a completion must wait for the game thread";
    const platform::WebText text = await(web, reply);
    EXPECT_EQ(text.error, "");
    EXPECT_EQ(text.body, "feed t=42");
    EXPECT_EQ(getText(web, server.url("/moved")).body, "feed t=") << "a redirect is followed";
}

TEST_F(WebDesktopTest, FailuresBecomeErrorTextsWithNoBody) {
    const struct {
        const char* what;
        std::string url;
    } cases[] = {
        {"not found", server.url("/nothing")},
        {"over the size cap", server.url("/huge")},
        {"past the time-out", server.url("/slow")},
        {"endless redirects", server.url("/loop")},
        {"nobody listening", "http://127.0.0.1:1/feed"},
        {"a file address", "file:///etc/passwd"},
        {"another scheme", "ftp://127.0.0.1/feed"},
        {"tls to a plain server", "https://127.0.0.1:" + std::to_string(server.port()) + "/feed"},
    };
    // The cases share one WebDesktop, so a failed request must also leave it able to take the next
    // one.
    for (const auto& c : cases) {
        const platform::WebText text = getText(web, c.url);
        EXPECT_FALSE(text.error.empty()) << c.what;
        EXPECT_EQ(text.body, "") << c.what;
    }
    // The message names the configured cap, the 1000 of smallLimits(), not the 5000 bytes the
    // route offers.
    EXPECT_NE(getText(web, server.url("/huge")).error.find("larger than 1000 bytes"), std::string::npos);
}

TEST_F(WebDesktopTest, PicturesArriveDecodedOrAsErrors) {
    const platform::WebImage banner = getImage(web, server.url("/banner.png"));
    ASSERT_EQ(banner.error, "");
    ASSERT_TRUE(banner.texture);
    EXPECT_EQ(banner.texture->width(), 50);
    EXPECT_EQ(banner.texture->height(), 20);
    // Four ways to fail: a successful answer that is no picture, too many pixels, a missing page
    // and a time-out. None may leave a texture behind.
    for (const char* path : {"/page.html", "/big.png", "/nothing", "/slow"}) {
        const platform::WebImage img = getImage(web, server.url(path));
        EXPECT_FALSE(img.error.empty()) << path;
        EXPECT_FALSE(img.texture) << path;
    }
}

TEST(WebDesktop, WithoutLibcurlEveryRequestSaysDownloadsAreOff) {
    LocalServer server;
    server.http.Get(
        "/feed", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    // The second argument names the library to load. The route above works, so a failure here can
    // come only from the missing library.
    platform::WebDesktop web({}, "librampflight-no-such-curl.so.0");
    // The second round shows that the error stays the same once the first load attempt has failed.
    for (int i = 0; i < 2; ++i) {
        const platform::WebText text = getText(web, server.url("/feed"));
        EXPECT_NE(text.error.find("downloads off"), std::string::npos) << text.error;
        EXPECT_NE(text.error.find("librampflight-no-such-curl.so.0"), std::string::npos) << text.error;
        EXPECT_EQ(text.body, "");
        const platform::WebImage img = getImage(web, server.url("/feed"));
        EXPECT_NE(img.error.find("downloads off"), std::string::npos) << img.error;
        EXPECT_FALSE(img.texture);
    }
}

std::size_t threadsInProcess() {
    // Linux lists one directory per thread of the process here, so counting the entries counts the
    // threads.
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

// A process that downloads nothing (a headless jump) stays single-threaded, which spares every allocation
// and shared pointer the cost of atomics.
TEST(WebDesktop, StartsItsWorkerWithTheFirstRequest) {
    // Measured first and compared relatively, since the test process may already run other
    // threads.
    const std::size_t before = threadsInProcess();
    {
        platform::WebDesktop idle;
        // Neither construction nor a pump without requests may start the worker.
        idle.pump();
        EXPECT_EQ(threadsInProcess(), before);
    }
    platform::WebDesktop web({}, "librampflight-no-such-curl.so.0");
    EXPECT_NE(getText(web, "http://127.0.0.1:9/").error.find("downloads off"), std::string::npos);
    // The worker starts even when the library is missing, and it is still running after it has
    // delivered the reply.
    EXPECT_EQ(threadsInProcess(), before + 1);
    EXPECT_NE(getText(web, "http://127.0.0.1:9/").error, "") << "the worker stays for the next request";
    EXPECT_EQ(threadsInProcess(), before + 1);
}

TEST(WebDesktop, StopsATransferInProgressWhenDestroyed) {
    LocalServer server;
    server.http.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(1s);
        res.set_content("late", "text/plain");
    });
    // Lives outside the inner block, so the callback's reference stays valid while web is being
    // destroyed.
    bool called = false;
    {
        platform::WebDesktop web; // default limits: a 15 s total time-out
        web.getText(server.url("/slow"), [&](platform::WebText) { called = true; });
        // Lets the transfer get under way. The route answers only after 1 s, so the destructor
        // meets it unfinished, and it must drop the callback instead of running it.
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(called);
}

} // namespace
