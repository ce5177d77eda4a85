#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Ref.hpp"

namespace game {

/// The scene guards' rule: with no live first copy, `self` becomes it and true is returned; otherwise a
/// copy on another object removes its own object. A first copy destroyed with its scene reads as none, so
/// the next copy takes over.
template <class Guard> bool claimFirstCopy(engine::Ref<Guard>& first, Guard& self) {
    Guard* current = first.get();
    if (!current) {
        first = &self;
        return true;
    }
    if (&current->gameObject() != &self.gameObject()) self.engine().destroy(self.gameObject());
    return false;
}

} // namespace game
