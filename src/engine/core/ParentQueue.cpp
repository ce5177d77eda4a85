#include "engine/core/ParentQueue.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

void ParentQueue::push(GameObject& object, GameObject* parent, bool keepWorld) {
    moves_.push_back({Ref<GameObject>(object), Ref<GameObject>(parent), parent == nullptr, keepWorld});
}

void ParentQueue::drain() {
    while (!walking() && !moves_.empty()) {
        Move move = moves_.front();
        moves_.pop_front();
        GameObject* object = move.object.get();
        GameObject* parent = move.parent.get();
        // Destroyed since it was asked: nothing to move, or nowhere to move it.
        if (!object || (!move.toRoot && !parent)) continue;
        object->reparent(parent, move.keepWorld);
    }
}

} // namespace engine
