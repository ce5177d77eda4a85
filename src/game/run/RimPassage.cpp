#include "game/run/RimPassage.hpp"

#include "game/ObjectNames.hpp"

namespace game {

void RimPassage::enter(std::string_view name) {
    if (name == names::kRimLeft) {
        rimLeft = true;
        if (!rimRight) toRight = true;
    }
    if (name == names::kRimRight) {
        rimRight = true;
        if (!rimLeft) toRight = false;
    }
}

bool RimPassage::exit(std::string_view name) {
    // The body's solid collider touches a rim's triggers as well as its trigger does, so each side sends two
    // exits; only the first one leaves the side, or a rim would count twice.
    if (name == names::kRimLeft && rimLeft) {
        rimLeft = false;
        if (!rimRight && !toRight) return true;
    }
    if (name == names::kRimRight && rimRight) {
        rimRight = false;
        if (!rimLeft && toRight) return true;
    }
    return false;
}

} // namespace game
