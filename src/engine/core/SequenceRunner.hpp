#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Sequence.hpp"

#include <vector>

namespace engine {

class Component;
struct TimeState;

/// One engine's running step sequences: each belongs to a component and stops when it is destroyed. A
/// sequence is only ever freed here between resumes, never while one of them runs.
class SequenceRunner {
public:
    SequenceRunner() = default;
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    /// Takes the coroutine over and runs it at once up to its first wait.
    void start(Component& owner, Sequence::Handle handle);
    void stop(const Component& owner);
    /// Resumes every sequence whose wait is over, then frees the finished and the cancelled.
    void resume(const TimeState& time);
    /// Frees those whose owner is gone.
    void dropOrphans();
    /// Frees every sequence, finished or not (the engine's teardown).
    void clear();

private:
    struct Entry {
        Ref<Component> owner;
        Sequence::Handle handle;
    };
    void dropCancelled();

    std::vector<Entry> entries_;
};

} // namespace engine
