#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// What a connection needs to find its slot again; it outlives neither side's use of it.
class SignalLink {
public:
    virtual ~SignalLink() = default;
    virtual void disconnect(std::uint64_t id) = 0;
};

} // namespace detail

/// One listener's hold on a signal: it disconnects when it is destroyed or reset, and does nothing once the
/// signal is gone. Move-only, so that exactly one owner ends the connection.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalLink> link, std::uint64_t id) : link_(std::move(link)), id_(id) {}
    Connection(Connection&& other) noexcept : link_(std::move(other.link_)), id_(other.id_) {
        other.link_.reset();
    }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            link_ = std::move(other.link_);
            id_ = other.id_;
            other.link_.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto link = link_.lock()) link->disconnect(id_);
        link_.reset();
    }
    /// Still connected to a signal that still exists.
    bool connected() const { return !link_.expired(); }

private:
    std::weak_ptr<detail::SignalLink> link_;
    std::uint64_t id_ = 0;
};

/// A typed notification from a subsystem to whoever the builder connected to it, so that the lower one needs
/// to know nothing of the upper one. Handlers run in the order they were connected. A handler may disconnect
/// itself or any other, or connect new ones, while the signal emits: a disconnected handler is not called
/// again, and one connected meanwhile waits for the next emit. Emitting allocates nothing.
/// Not for use across threads.
template <class... Args> class Signal {
public:
    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// The handler stays connected for as long as the returned connection lives.
    [[nodiscard]] Connection connect(std::function<void(Args...)> handler) {
        const std::uint64_t id = ++slots_->lastId;
        slots_->entries.push_back(std::make_unique<Entry>(Entry{id, true, std::move(handler)}));
        return Connection(slots_, id);
    }

    void emit(Args... args) {
        // Held for the whole emit, so that a handler that destroys the signal's owner leaves the loop safe.
        const std::shared_ptr<Slots> slots = slots_;
        const std::size_t count = slots->entries.size();
        ++slots->depth;
        for (std::size_t i = 0; i < count; ++i) {
            // By index, as handlers may connect more behind us; each entry keeps its address meanwhile.
            Entry& entry = *slots->entries[i];
            if (entry.live) entry.handler(args...);
        }
        if (--slots->depth == 0) slots->sweep();
    }

    /// How many handlers are connected.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& entry : slots_->entries) n += entry->live ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        bool live;
        std::function<void(Args...)> handler;
    };

    struct Slots final : detail::SignalLink {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t lastId = 0;
        int depth = 0;

        void disconnect(std::uint64_t id) override {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i]->id != id) continue;
                // Inside an emit the handler may be the one running, so it only goes quiet until the end.
                if (depth > 0) {
                    entries[i]->live = false;
                } else {
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }

        void sweep() {
            std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return !entry->live; });
        }
    };

    std::shared_ptr<Slots> slots_;
};

} // namespace engine
