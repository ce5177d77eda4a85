#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// Keeps one copy of its object for the whole process: the first copy survives scene loads (with its root
/// object) and every later copy removes itself.
class DontDestroyBatch : public engine::Component {
public:
    /// The first live copy, or null.
    static DontDestroyBatch* Instance() { return instance.get(); }

protected:
    void awake() override;

private:
    inline static engine::Ref<DontDestroyBatch> instance;
};

} // namespace game
