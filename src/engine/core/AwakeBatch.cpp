/*
 * Collects objects that come alive during nested builds and, once the outermost build returns,
 * activates their components in rounds sorted by serial.
 */
#include "engine/core/AwakeBatch.hpp"

#include "engine/core/GameObject.hpp"

#include <algorithm>

namespace engine {

void AwakeBatch::queue(GameObject& object) {
    if (object.awakeQueued_) return;
    object.awakeQueued_ = true;
    pending_.push_back(&object);
}

void AwakeBatch::run(const std::function<void()>& build) {
    ++depth_;
    try {
        build();
    } catch (...) {
        --depth_;
        throw;
    }
    if (--depth_ == 0) flush();
}

void AwakeBatch::flush() {
    // Waking may switch on more objects: they join the next round.
    while (!pending_.empty()) {
        std::vector<GameObject*> pending;
        // Swapping leaves `pending_` empty, so objects queued by hooks during this round cannot
        // invalidate the vector being walked.
        pending.swap(pending_);
        std::sort(pending.begin(), pending.end(),
                  [](const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; });
        for (GameObject* o : pending) {
            o->awakeQueued_ = false;
            // An object switched off since it was queued is skipped.
            if (o->activeInHierarchy()) o->activateComponents();
        }
    }
}

} // namespace engine
