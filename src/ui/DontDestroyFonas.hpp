// Keeps one menu background across reloads of the game scene ("fonas": background).
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"

namespace game {

/// Keeps one menu background across reloads of the game scene: the first copy survives them, and a later copy
/// shows the survivor again and removes itself. Put it on a root object.
class DontDestroyFonas : public engine::Component {
protected:
    void awake() override;

private:
    /// The surviving copy.
    inline static engine::CurrentInstance<DontDestroyFonas> instance;
};

} // namespace game
