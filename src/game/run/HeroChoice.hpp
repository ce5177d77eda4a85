#pragma once

#include "engine/core/Ref.hpp"

namespace game {

/// The profile's selected hero kind (0 giraffe, 1 rhino, 2 pug, 3 croco); 0 while there is no profile.
int selectedHero();

/// One of four per-hero references by the selected hero kind; null for a kind outside 0..3.
template <class T>
engine::Ref<T> chosenHero(const engine::Ref<T>& giraffe, const engine::Ref<T>& rhino,
                          const engine::Ref<T>& pug, const engine::Ref<T>& croco) {
    switch (selectedHero()) {
    case 0:
        return giraffe;
    case 1:
        return rhino;
    case 2:
        return pug;
    case 3:
        return croco;
    default:
        return {};
    }
}

} // namespace game
