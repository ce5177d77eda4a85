#pragma once

#include <cstddef>

namespace game {

/// The audio sources of the sound object tagged "SM", in the order they are added to it. The sound bank
/// builds the object from this list and the components that play a sound name it here.
enum class SoundSlot {
    Thrust,   ///< the thrust loop, faded in and out by the hero controller
    Boost,    ///< a boost picked up
    Rim,      ///< a rim flown through
    Coin,     ///< a coin picked up (pitch varied a little each time)
    RunOver,  ///< the jump is over
    HardHit,  ///< a hard landing
    Click,    ///< a button pressed
    Purchase, ///< something bought in the shop
    LightHit, ///< a light landing
    Count
};

constexpr std::size_t kSoundSlotCount = static_cast<std::size_t>(SoundSlot::Count);

constexpr int slotIndex(SoundSlot slot) {
    return static_cast<int>(slot);
}

} // namespace game
