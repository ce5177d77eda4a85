#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// A step sequence: a coroutine that a component starts with `startSequence` and that waits with
/// `co_await waitSeconds(t)` or `co_await nextFrame()`. Waits count game time (`Time::time`).
///
///     Sequence reloadLater() { co_await waitSeconds(0.3f); engine().loadScene(1); }
class Sequence {
public:
    struct promise_type {
        float wakeTime = 0.0f;
        long wakeFrame = 0; // never resumed in the frame it suspended
        bool cancelled = false;
        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    /// Hands the coroutine over to its new owner.
    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

/// Awaitable: resume once the given number of game seconds has passed.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) {
    return WaitSeconds{seconds};
}
/// Awaitable: resume in the next frame.
inline WaitSeconds nextFrame() {
    return WaitSeconds{0.0f};
}

} // namespace engine
