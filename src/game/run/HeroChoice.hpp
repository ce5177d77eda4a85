#pragma once

#include "engine/core/Ref.hpp"

namespace game {

/// The hero kind of the run under way (0 giraffe, 1 rhino, 2 pug, 3 croco), else the profile's selected one;
/// 0 while there is neither.
int selectedHero();

/// Makes `kind` the run's hero, whatever the profile has chosen (a hero asked for on the command line);
/// -1 leaves it to the profile again.
void setRunHero(int kind);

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
