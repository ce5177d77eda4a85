#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace game {

/// Keeps the promotion panel's own object alive across scene loads: the first copy survives, later copies
/// remove their objects.
class DontDestroyLoadCross : public engine::Component {
public:
    static DontDestroyLoadCross* Instance() { return instance.get(); }

protected:
    void awake() override;

private:
    inline static engine::Ref<DontDestroyLoadCross> instance;
};

} // namespace game
