/*
 * Pins down how a signal and the connection handles it gives out behave together. Handlers run in
 * the order they were connected and stay connected only as long as their handle holds them. The
 * later cases change the signal from inside a running emit: handlers disconnect, connect, destroy
 * the signal or emit again, and the recorded calls show which handlers that emit still reaches.
 */
#include "engine/core/Signal.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Connection;
using engine::Signal;

TEST(Signal, EmitsToEveryConnectedHandlerInOrderWithTheArguments) {
    Signal<int, const std::string&> changed;
    std::vector<std::string> heard;
    Connection a =
        changed.connect([&](int n, const std::string& s) { heard.push_back("a" + s + std::to_string(n)); });
    Connection b =
        changed.connect([&](int n, const std::string& s) { heard.push_back("b" + s + std::to_string(n)); });
    changed.emit(3, "x");
    changed.emit(4, "y");
    EXPECT_EQ(heard, (std::vector<std::string>{"ax3", "bx3", "ay4", "by4"}));
}

TEST(Signal, ConnectionsEndWithTheirHandleWhicheverWayItGoes) {
    Signal<> fired;
    int count = 0;
    {
        Connection scoped = fired.connect([&] { ++count; });
        fired.emit();
    }
    fired.emit();
    EXPECT_EQ(count, 1) << "a destroyed handle disconnects";

    // Each handler adds its own power of ten, so the total tells which ones ran.
    Connection moved = fired.connect([&] { count += 10; });
    Connection target = std::move(moved);
    EXPECT_FALSE(moved.connected());
    fired.emit();
    EXPECT_EQ(count, 11) << "a move hands over the connection, it does not copy it";

    Connection other = fired.connect([&] { count += 100; });
    // Had the old handler stayed connected, the next emit would give 11 + 10 + 100 = 121 instead
    // of 111.
    target = std::move(other); // the old connection of the target ends here
    fired.emit();
    EXPECT_EQ(count, 111);
    target.disconnect();
    target.disconnect();
    fired.emit();
    EXPECT_EQ(count, 111);
    EXPECT_EQ(fired.size(), 0u);
}

TEST(Signal, AHandleThatOutlivesItsSignalIsHarmless) {
    Connection kept;
    {
        Signal<> gone;
        kept = gone.connect([] {});
        EXPECT_TRUE(kept.connected());
    }
    EXPECT_FALSE(kept.connected());
    kept.disconnect();
}

TEST(Signal, HandlersMayDisconnectAndConnectWhileItEmits) {
    Signal<> fired;
    std::vector<int> heard;
    std::vector<Connection> connections(4);
    // The first handler ends itself and the third; the second connects a fourth.
    connections[0] = fired.connect([&] {
        heard.push_back(0);
        connections[0].disconnect();
        connections[2].disconnect();
    });
    connections[1] = fired.connect([&] {
        heard.push_back(1);
        // Without the check, the second emit would replace the handle, which ends the waiting
        // handler before its turn, and 3 would not be heard.
        if (!connections[3].connected()) connections[3] = fired.connect([&] { heard.push_back(3); });
    });
    connections[2] = fired.connect([&] { heard.push_back(2); });
    fired.emit();
    EXPECT_EQ(heard, (std::vector<int>{0, 1})) << "the disconnected one is skipped, the new one waits";
    heard.clear();
    fired.emit();
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(fired.size(), 2u);
}

TEST(Signal, AHandlerMayDestroyTheSignalItIsCalledFrom) {
    auto owner = std::make_optional<Signal<>>();
    int later = 0;
    // This runs first and destroys the signal while its emit still has the second handler to call.
    Connection first = owner->connect([&] { owner.reset(); });
    Connection second = owner->connect([&] { ++later; });
    owner->emit();
    EXPECT_FALSE(owner.has_value());
    EXPECT_EQ(later, 1) << "the emit that was running finishes";
    EXPECT_FALSE(first.connected());
}

TEST(Signal, NestedEmitsReachEachHandlerOnceEach) {
    Signal<int> fired;
    std::vector<int> heard;
    Connection a = fired.connect([&](int depth) {
        heard.push_back(depth);
        if (depth == 0) fired.emit(1);
    });
    Connection b = fired.connect([&](int depth) { heard.push_back(10 + depth); });
    fired.emit(0);
    // The inner emit runs to its end inside the first handler: 0, then 1 and 11 at depth 1, and
    // only then does the outer emit reach the second handler with 10.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 11, 10}));
}

} // namespace
