#pragma once

namespace engine {

/// Components that want pointer notifications from the event system implement these beside `Component`.
/// A notification goes to every such component on the hit object and its parents, nearest first.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter() = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit() = 0;
};

} // namespace engine
