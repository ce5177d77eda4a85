/*
 * Keeps blocking libcurl transfers off the game thread. Requests queue in jobs_; the worker takes
 * them in order, runs fetch, decodes a picture if one was asked for, and leaves a closure in
 * finished_ for pump to run. The mutex guards both queues and stopping_, while wake_ tells the
 * worker that a job has come or that it should stop. Transfers and callbacks run with the mutex
 * released, so requests can be added during a download.
 */
#include "platform/WebDesktop.hpp"

#include "platform/Images.hpp"

#include <cctype>
#include <string_view>

namespace platform {

namespace {

/// Whether `url` starts with the HTTPS scheme, in any case.
bool startsHttps(const std::string& url) {
    static constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    }
    return true;
}

// State that one fetch shares with its curl callbacks. The two pointers refer to the WebDesktop's
// own flag and mutex, so it must outlive the transfer.
struct Transfer {
    std::string body;
    std::size_t cap = 0;
    bool overCap = false;
    const bool* stopping = nullptr;
    std::mutex* mutex = nullptr;
};

// Body write callback; curl treats a return other than the size offered as failure. A body of
// exactly cap bytes passes: with cap 262144 and 262000 bytes held, a chunk of 144 fits and one of
// 145 is refused whole.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t.body.size() + n > t.cap) {
        t.overCap = true;
        return 0; // makes curl stop with a write error
    }
    t.body.append(data, n);
    return n;
}

// A nonzero result makes curl abort the transfer. It locks the mutex itself, so fetch must never
// be called with that mutex held.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    std::lock_guard lock(*t.mutex);
    return *t.stopping ? 1 : 0;
}

} // namespace

WebDesktop::WebDesktop(WebLimits limits, std::string curlSoname)
    : limits_(limits), curlSoname_(std::move(curlSoname)) {}

WebDesktop::~WebDesktop() {
    {
        // Setting the flag under the lock keeps the worker from testing it, missing the
        // notification and sleeping on. The join then waits until the worker has stopped using the
        // members.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void WebDesktop::getText(std::string_view url, TextDone done) {
    enqueue({std::string(url), false, std::move(done), {}});
}

void WebDesktop::getImage(std::string_view url, ImageDone done) {
    enqueue({std::string(url), true, {}, std::move(done)});
}

// The check for a running worker is made outside the mutex, so requests must come from one thread.
void WebDesktop::enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    // The worker starts with the first request: a process that downloads nothing stays single-threaded.
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_all();
}

void WebDesktop::pump() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets callbacks run without the lock; one that calls getText would otherwise
        // deadlock in enqueue.
        due.swap(finished_);
    }
    for (auto& deliver : due) deliver();
}

void WebDesktop::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over waiting jobs, so what is still queued is dropped without a
            // callback.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::function<void()> deliver;
        if (job.image) {
            WebText raw = fetch(job.url, limits_.maxImageBytes);
            WebImage img = raw.error.empty() ? decodeImage(raw.body, limits_.maxImagePixels)
                                             : WebImage{std::move(raw.error), nullptr};
            deliver = [done = std::move(job.picture), img = std::move(img)] { done(img); };
        } else {
            WebText text = fetch(job.url, limits_.maxTextBytes);
            deliver = [done = std::move(job.text), text = std::move(text)] { done(text); };
        }
        // The lock is taken only now, after the slow download and decoding, and covers just the
        // push.
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(deliver));
    }
}

WebText WebDesktop::fetch(const std::string& url, std::size_t cap) {
    const CurlLibrary* lib = CurlLibrary::get(curlSoname_.c_str());
    if (!lib) return {"downloads off: " + CurlLibrary::missing(curlSoname_.c_str()), {}};
    CURL* curl = lib->easy_init();
    if (!curl) return {"cannot start a web request", {}};
    Transfer t;
    t.cap = cap;
    t.stopping = &stopping_;
    t.mutex = &mutex_;
    // Curl writes its error detail here during the transfer, so the buffer has to live until the
    // handle is cleaned up.
    char message[CURL_ERROR_SIZE] = {};
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves HTTPS: plain HTTP is for addresses given that way (a local test server).
    const bool secure = startsHttps(url);
    lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(curl, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    lib->easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // signals would reach the game thread
    // Turns HTTP statuses of 400 and above into errors instead of delivering the error page as a
    // body.
    lib->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Stops early when the server announces a size over the cap; collect catches bodies whose
    // length was not known beforehand.
    lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // Progress callbacks are off by default, and without them the destructor would wait for the
    // transfer to end or time out.
    lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = lib->easy_perform(curl);
    lib->easy_cleanup(curl);
    if (code == CURLE_OK) return {{}, std::move(t.body)};
    // A refusal in collect reaches here as a general write error, so the flag is what identifies
    // it as a size problem.
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        return {"response larger than " + std::to_string(cap) + " bytes", {}};
    // The buffer stays empty when curl has no detail to add; the general text for the code serves
    // then.
    return {message[0] ? std::string(message) : std::string(lib->easy_strerror(code)), {}};
}

} // namespace platform
