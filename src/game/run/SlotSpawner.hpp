#pragma once

#include "game/run/HeroSpawner.hpp"

#include <string>

namespace game {

/// Boosts and rims: one slot every `nextX` ahead of the hero, each filled by the chance test.
class SlotSpawner : public HeroSpawner {
public:
    /// The pickup is placed at y = startY - 5.
    float startY = 0.0f;
    /// Distance to the next slot.
    float nextX = 0.0f;
    /// Chance that a slot gets its pickup, percent.
    float atsiradimoTikimybe = 50.0f;
    /// `perspective` as it was at start; a new two-player turn winds the spawner back to it.
    float tempPerspective = 10.0f;

protected:
    void prepare() override;
    void spawnAt(float heroX) override;
    /// The template this spawner copies.
    virtual const std::string& pickup() const = 0;
};

} // namespace game
