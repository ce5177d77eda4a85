#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

namespace platform {

/// What a text download gave: an error text, or (with `error` empty) the response body.
struct WebText {
    std::string error;
    std::string body;
};

/// What a picture download gave: an error text, or (with `error` empty) the decoded picture.
struct WebImage {
    std::string error;
    std::shared_ptr<engine::Texture> texture;
};

/// Bounds on one request. A response over its size cap, a picture over the pixel cap, too many redirects
/// or a time-out is an error like a failed connection.
struct WebLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    long maxRedirects = 3;
    std::size_t maxTextBytes = 256 * 1024;
    std::size_t maxImageBytes = 4 * 1024 * 1024;
    int maxImagePixels = 2048 * 2048;
};

/// Asynchronous HTTP(S) GET. Callbacks run on the game thread, inside `pump`, never inside the call that
/// started the request.
class Web {
public:
    using TextDone = std::function<void(WebText)>;
    using ImageDone = std::function<void(WebImage)>;

    virtual ~Web() = default;

    virtual void getText(std::string_view url, TextDone done) = 0;
    virtual void getImage(std::string_view url, ImageDone done) = 0;
    /// Delivers the completions that arrived since the last call. Once a frame, on the game thread.
    virtual void pump() = 0;
};

} // namespace platform
