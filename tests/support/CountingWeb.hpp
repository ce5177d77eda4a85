#pragma once

#include "platform/Web.hpp"

namespace testsupport {

/// Passes requests on to another web and counts those still unanswered, so a test knows when the game has
/// nothing left in flight.
class CountingWeb : public platform::Web {
public:
    explicit CountingWeb(platform::Web& inner) : inner_(inner) {}

    void getText(std::string_view url, TextDone done) override {
        ++sent;
        ++open;
        inner_.getText(url, [this, done = std::move(done)](platform::WebText r) {
            --open;
            done(std::move(r));
        });
    }
    void getImage(std::string_view url, ImageDone done) override {
        ++sent;
        ++open;
        inner_.getImage(url, [this, done = std::move(done)](platform::WebImage r) {
            --open;
            done(std::move(r));
        });
    }
    void pump() override { inner_.pump(); }

    int sent = 0;
    int open = 0;

private:
    platform::Web& inner_;
};

} // namespace testsupport
