/*
 * Owns the coroutine frames of started sequences and drives them once per `resume`. Stopping,
 * finishing or losing the owner only sets `cancelled`; `dropCancelled` later destroys the frame
 * and drops its entry.
 */
#include "engine/core/SequenceRunner.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>

namespace engine {

SequenceRunner::~SequenceRunner() {
    clear();
}

void SequenceRunner::start(Component& owner, Sequence::Handle handle) {
    if (!handle) return;
    entries_.push_back({Ref<Component>(&owner), handle});
    std::size_t i = entries_.size() - 1;
    handle.resume();
    // The first run may have started more sequences, so look the entry up again by index.
    if (entries_[i].handle.done()) entries_[i].handle.promise().cancelled = true;
}

// Only marks, so a sequence may stop its own owner's sequences while it runs.
void SequenceRunner::stop(const Component& owner) {
    for (auto& s : entries_) {
        if (s.owner.get() == &owner) s.handle.promise().cancelled = true;
    }
}

void SequenceRunner::resume(const TimeState& time) {
    // Sequences started during this pass have already run to their first wait, so they are left
    // for the next one.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Sequence::Handle h = entries_[i].handle;
        auto& p = h.promise();
        if (p.cancelled || !entries_[i].owner) {
            p.cancelled = true;
            continue;
        }
        // Both the frame and the time must be reached; the small slack absorbs float rounding.
        if (time.frameCount < p.wakeFrame || time.time + 1e-6f < p.wakeTime) continue;
        h.resume();
        if (h.done()) h.promise().cancelled = true;
    }
    // Finished and cancelled sequences are freed here, never while one of them is running.
    dropCancelled();
}

void SequenceRunner::dropOrphans() {
    for (auto& s : entries_) {
        if (!s.owner) s.handle.promise().cancelled = true;
    }
    dropCancelled();
}

void SequenceRunner::clear() {
    for (auto& s : entries_) s.handle.destroy();
    entries_.clear();
}

void SequenceRunner::dropCancelled() {
    auto dead = std::remove_if(entries_.begin(), entries_.end(), [](Entry& s) {
        if (!s.handle.promise().cancelled) return false;
        s.handle.destroy();
        return true;
    });
    entries_.erase(dead, entries_.end());
}

} // namespace engine
