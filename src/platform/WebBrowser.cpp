/*
 * Runs downloads through emscripten's fetch and turns each outcome into a closure that waits in
 * finished_ until pump calls it. A started request lives in inFlight_, keyed by its fetch pointer,
 * until one of the static callbacks finds the object through userData and hands over to finish.
 * Requests refused at the start skip inFlight_ but take the same queue, so callers see errors and
 * results alike.
 */
#include "platform/WebBrowser.hpp"

#include "platform/Images.hpp"

#include <cstring>
#include <emscripten/fetch.h>

namespace platform {

namespace {

bool webAddress(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        // Setting bit 0x20 lowers ASCII letters ('H' 0x48 becomes 'h' 0x68) and leaves ':' and '/'
        // as they are, since both already have it.
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (static_cast<char>(url[i] | 0x20) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

} // namespace

WebBrowser::WebBrowser(WebLimits limits) : limits_(limits) {}

WebBrowser::~WebBrowser() {
    // Closing an unfinished fetch can call its error callback. With userData cleared that callback
    // returns at once, so finish cannot erase from the map during this loop.
    for (auto& [fetch, job] : inFlight_) {
        fetch->userData = nullptr;
        emscripten_fetch_close(fetch);
    }
}

void WebBrowser::getText(std::string_view url, TextDone done) {
    Job job;
    job.cap = limits_.maxTextBytes;
    job.text = std::move(done);
    start(url, std::move(job));
}

void WebBrowser::getImage(std::string_view url, ImageDone done) {
    Job job;
    job.image = true;
    job.cap = limits_.maxImageBytes;
    job.picture = std::move(done);
    start(url, std::move(job));
}

void WebBrowser::start(std::string_view url, Job job) {
    // Queues the error instead of calling back here, which keeps the callback out of the caller's
    // stack. It moves the callback out of job, so start must return right after.
    auto refuse = [&](std::string error) {
        if (job.image)
            finished_.push_back([done = std::move(job.picture), error] { done({error, nullptr}); });
        else
            finished_.push_back([done = std::move(job.text), error] { done({error, {}}); });
    };
    if (!webAddress(url)) return refuse("only http and https addresses are fetched");
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(limits_.totalTimeoutMs);
    attr.onsuccess = succeeded;
    attr.onerror = failed;
    attr.userData = this;
    // A string_view need not end in a null character, which the C call requires.
    const std::string address(url);
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, address.c_str());
    if (!fetch) return refuse("cannot start a web request");
    inFlight_.emplace(fetch, std::move(job));
}

void WebBrowser::succeeded(emscripten_fetch_t* fetch) {
    if (auto* self = static_cast<WebBrowser*>(fetch->userData)) self->finish(fetch, true);
}

void WebBrowser::failed(emscripten_fetch_t* fetch) {
    if (auto* self = static_cast<WebBrowser*>(fetch->userData)) self->finish(fetch, false);
}

void WebBrowser::finish(emscripten_fetch_t* fetch, bool ok) {
    auto it = inFlight_.find(fetch);
    if (it == inFlight_.end()) return;
    Job job = std::move(it->second);
    // Taken out before the fetch is closed, so the destructor can never close the same fetch
    // again.
    inFlight_.erase(it);
    std::string error;
    std::string body;
    // A status of 0 means no HTTP answer came, so the text names no code; a 404 gives "HTTP status
    // 404".
    if (!ok || fetch->status < 200 || fetch->status >= 300)
        error = fetch->status ? "HTTP status " + std::to_string(fetch->status) : "the request failed";
    else if (fetch->numBytes > job.cap)
        error = "response larger than " + std::to_string(job.cap) + " bytes";
    else
        body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    // Closing frees the response data, so body must have been copied by now.
    emscripten_fetch_close(fetch);
    if (job.image) {
        WebImage img = error.empty() ? decodeImage(body, limits_.maxImagePixels) : WebImage{error, nullptr};
        finished_.push_back([done = std::move(job.picture), img = std::move(img)] { done(img); });
    } else {
        finished_.push_back(
            [done = std::move(job.text), text = WebText{error, std::move(body)}] { done(text); });
    }
}

void WebBrowser::pump() {
    std::vector<std::function<void()>> due;
    // A callback may start a request that is refused and so append to finished_; the swap keeps
    // this loop valid and leaves that delivery for the next pump.
    due.swap(finished_);
    for (auto& deliver : due) deliver();
}

} // namespace platform
