#pragma once

#include <functional>
#include <vector>

namespace engine {

class GameObject;

/// A batch (a scene build, an `instantiate`, `Engine::batch`) makes its whole tree first: objects that come
/// alive inside it wait here, and their `awake` and `onEnable` run in creation order when the outermost
/// batch ends, so components find each other before any of them wakes.
class AwakeBatch {
public:
    bool open() const { return depth_ > 0; }
    /// Once per object, however often it is asked.
    void queue(GameObject& object);
    /// Runs `build` as a batch; the outermost one then wakes what waited.
    void run(const std::function<void()>& build);

private:
    void flush();

    std::vector<GameObject*> pending_;
    int depth_ = 0;
};

} // namespace engine
