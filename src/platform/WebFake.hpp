#pragma once

#include "platform/Web.hpp"

#include <string>
#include <vector>

namespace platform {

/// Test web: records each request and holds it until the test answers it; answers are delivered at the next
/// `pump`, as the real one does.
class WebFake : public Web {
public:
    struct Request {
        std::string url;
        bool image = false;
        TextDone text;
        ImageDone picture;
    };

    void getText(std::string_view url, TextDone done) override {
        requests.push_back({std::string(url), false, std::move(done), {}});
    }
    void getImage(std::string_view url, ImageDone done) override {
        requests.push_back({std::string(url), true, {}, std::move(done)});
    }
    void pump() override {
        auto due = std::move(ready_);
        ready_.clear();
        for (auto& deliver : due) deliver();
    }

    /// Answers request `i` (text or picture alike) at the next `pump`.
    void answerText(std::size_t i, WebText reply) {
        ready_.push_back([done = requests.at(i).text, reply = std::move(reply)] { done(reply); });
    }
    void answerImage(std::size_t i, WebImage reply) {
        ready_.push_back([done = requests.at(i).picture, reply = std::move(reply)] { done(reply); });
    }

    std::vector<Request> requests;

private:
    std::vector<std::function<void()>> ready_;
};

} // namespace platform
