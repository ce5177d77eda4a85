#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of handlers called in the order they were added (button clicks, slider changes).
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler h) { handlers_.push_back(std::move(h)); }
    void clear() { handlers_.clear(); }
    std::size_t size() const { return handlers_.size(); }
    /// Calls every handler; one added while running waits for the next call.
    void invoke(Args... args) const {
        std::vector<Handler> copy = handlers_;
        for (const Handler& h : copy) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine
