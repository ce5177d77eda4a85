#pragma once

#include "platform/Web.hpp"

#include <functional>
#include <map>
#include <vector>

struct emscripten_fetch_t;

namespace platform {

/// HTTP(S) GET in a web page through emscripten's fetch, which the browser runs beside the game: only http
/// and https, the limits' total time-out and size caps (the browser follows redirects and checks
/// certificates itself). What finished waits for `pump` on the game thread.
///
/// Destroying it closes the requests in flight; their callbacks never run.
class WebBrowser : public Web {
public:
    explicit WebBrowser(WebLimits limits = {});
    ~WebBrowser() override;
    WebBrowser(const WebBrowser&) = delete;
    WebBrowser& operator=(const WebBrowser&) = delete;

    void getText(std::string_view url, TextDone done) override;
    void getImage(std::string_view url, ImageDone done) override;
    void pump() override;

private:
    struct Job {
        bool image = false;
        std::size_t cap = 0;
        TextDone text;
        ImageDone picture;
    };

    void start(std::string_view url, Job job);
    /// Turns a finished (or failed) fetch into its delivery.
    void finish(emscripten_fetch_t* fetch, bool ok);
    static void succeeded(emscripten_fetch_t* fetch);
    static void failed(emscripten_fetch_t* fetch);

    const WebLimits limits_;
    std::map<emscripten_fetch_t*, Job> inFlight_;
    std::vector<std::function<void()>> finished_;
};

} // namespace platform
