#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// Keeps a single copy of its object within a scene: a later copy created while the first one lives removes
/// itself. The object is not kept across scene loads, so after a reload the new copy is the first one.
class DontDestroy : public engine::Component {
public:
    /// The first live copy, or null.
    static DontDestroy* Instance() { return instance.get(); }

protected:
    void awake() override;

private:
    inline static engine::Ref<DontDestroy> instance;
};

} // namespace game
