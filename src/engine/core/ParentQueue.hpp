#pragma once

#include "engine/core/Ref.hpp"

#include <deque>

namespace engine {

class GameObject;

/// Switching a subtree on or off walks its children lists while its `awake`, `onEnable` and `onDisable`
/// hooks run. A `setParent` asked during such a walk waits here and is carried out, in the order asked, when
/// the outermost walk ends, before the `setActive` or `setParent` that began it returns: no children list
/// changes under a walk, and the moved object ends up switched as its new parent says.
class ParentQueue {
public:
    bool walking() const { return walks_ > 0; }
    void push(GameObject& object, GameObject* parent, bool keepWorld);

    /// Marks one walk, nested or not, for its scope.
    class Walk {
    public:
        explicit Walk(ParentQueue& queue) : queue_(queue) { ++queue_.walks_; }
        ~Walk() { --queue_.walks_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        ParentQueue& queue_;
    };

    /// Carries out what waited, once no walk is under way. A move's own hooks may ask for more: those wait
    /// behind the ones already queued.
    void drain();

private:
    struct Move {
        Ref<GameObject> object;
        Ref<GameObject> parent;
        bool toRoot;
        bool keepWorld;
    };
    std::deque<Move> moves_;
    int walks_ = 0;
};

} // namespace engine
