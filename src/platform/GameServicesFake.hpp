/*
 * Logs calls and queues one closure for each sign-in or report, even when the completion is empty.
 * pump swaps the queue out before running it, so anything queued meanwhile waits for the next
 * pump. record returns what the test put in scriptedRecord; reports do not alter it.
 */
#pragma once

#include "platform/GameServices.hpp"

#include <string>
#include <vector>

namespace platform {

/// Test game services: records every call in order and holds its completions until the test releases them
/// with `pump` (all succeed or fail as `succeed` says).
class GameServicesFake : public GameServices {
public:
    struct Call {
        enum class Kind { SignIn, Progress, Score, Show } kind;
        std::string id;
        double progress = 0.0;
        std::int64_t score = 0;
        Screen screen = Screen::Achievements;
    };

    void signIn(Completion done) override {
        calls.push_back({Call::Kind::SignIn, {}, 0.0, 0});
        // signedIn turns true only inside pump, and a later failed sign-in does not undo it.
        hold(std::move(done), [this](bool ok) { signedIn_ = signedIn_ || ok; });
    }
    bool signedIn() const override { return signedIn_; }
    void reportProgress(const std::string& achievementId, double progress, Completion done) override {
        calls.push_back({Call::Kind::Progress, achievementId, progress, 0});
        hold(std::move(done));
    }
    void reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override {
        calls.push_back({Call::Kind::Score, leaderboardId, 0.0, score});
        hold(std::move(done));
    }
    GameServicesRecord record() const override { return scriptedRecord; }
    void show(Screen screen) override { calls.push_back({Call::Kind::Show, {}, 0.0, 0, screen}); }
    void pump() override {
        std::vector<std::function<void()>> now;
        now.swap(pending_);
        for (auto& run : now) run();
    }

    std::size_t pendingCompletions() const { return pending_.size(); }

    std::vector<Call> calls;
    bool succeed = true;
    GameServicesRecord scriptedRecord;

private:
    // succeed is read when the closure runs, not when the call is made, so a test may set it just
    // before pump. before runs first, so a sign-in completion already sees the new signedIn.
    void hold(Completion done, Completion before = {}) {
        pending_.push_back([this, done = std::move(done), before = std::move(before)] {
            if (before) before(succeed);
            if (done) done(succeed);
        });
    }

    std::vector<std::function<void()>> pending_;
    bool signedIn_ = false;
};

} // namespace platform
