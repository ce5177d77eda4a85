#pragma once

#include "engine/render/Sprite.hpp"

namespace scenes::shopart {

// The shop's painted pieces, in canvas units (painted once per process).

/// A round badge with the head of hero `kind` (0..3): in its colours when owned, a dark shape behind a
/// padlock when not.
engine::Sprite animal(int kind, bool owned);
/// The picture of powerup slot 0..5.
engine::Sprite powerup(int slot);

/// The carousels' button faces.
enum class Face { Buy, BuyDisabled, Use, UseDisabled };
engine::Sprite face(Face which);

/// The free-coins button with a video on offer (a play sign and coins), and without one.
engine::Sprite freeCoins(bool offer);
/// A round arrow for the carousels, pointing right (`forward`) or left; white so the button tints it.
engine::Sprite arrow(bool forward);
/// A small coin beside prices and the balance.
engine::Sprite coin();

} // namespace scenes::shopart
