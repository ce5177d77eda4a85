#pragma once

#include "platform/CurlLibrary.hpp"
#include "platform/Web.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// HTTP(S) GET on libcurl in one worker thread, started by the first request: only http and https (redirects too), TLS peers verified,
/// the limits' time-outs, redirect count and size caps. Pictures are decoded on the worker as well. Requests
/// run one after another; what finished waits for `pump` on the game thread.
///
/// libcurl is loaded on the first request (`curlSoname` names it); without it every request fails with an
/// error text saying downloads are off.
///
/// Destroying it stops the transfer in progress at once and drops what has not been delivered.
class WebDesktop : public Web {
public:
    explicit WebDesktop(WebLimits limits = {}, std::string curlSoname = CurlLibrary::kSoname);
    ~WebDesktop() override;
    WebDesktop(const WebDesktop&) = delete;
    WebDesktop& operator=(const WebDesktop&) = delete;

    void getText(std::string_view url, TextDone done) override;
    void getImage(std::string_view url, ImageDone done) override;
    void pump() override;

private:
    struct Job {
        std::string url;
        bool image = false;
        TextDone text;
        ImageDone picture;
    };

    void enqueue(Job job);
    void work();
    /// Runs one transfer; the error text is empty on success.
    WebText fetch(const std::string& url, std::size_t cap);

    const WebLimits limits_;
    const std::string curlSoname_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::function<void()>> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
