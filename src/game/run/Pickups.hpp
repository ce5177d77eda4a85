#pragma once

#include "engine/core/Math.hpp"
#include "ui/SoundSlot.hpp"

#include <string>

namespace engine {
class GameObject;
class Rigidbody2D;
class Text;
} // namespace engine

namespace game {

class GiraffeControl;

/// What collecting a pickup does, the same whichever part of the hero (or the magnet) takes it.
class Pickups {
public:
    /// A coin: coin sound with a random pitch, 1 coin (2 with double coins), the coin destroyed.
    /// False, doing nothing, when the coin is already gone. `sounds` is the sound object; null looks up the
    /// one tagged "SM".
    static bool collectCoin(engine::GameObject& coin, engine::GameObject* sounds = nullptr);

    /// A boost: the status panel shows "BOOST!!!" for its full time, one boost counted, an impulse of the
    /// main body's right axis times `gir.kickForce` at `at`, the pickup destroyed, `gir.boost` set, boost
    /// sound. False, doing nothing, when the pickup is already gone.
    static bool collectBoost(engine::GameObject& pickup, GiraffeControl& gir, engine::Rigidbody2D& mainBody,
                             engine::Vec2 at, engine::GameObject* status, engine::Text* statusText,
                             engine::GameObject* sounds = nullptr);

    /// The coin magnet takes hold of a coin through its "magnetCol" child: the coin's own trigger and the
    /// magnet reach go off and the coin's `trauka` pull comes on, which then collects it.
    static void startPull(engine::GameObject& magnetCol);

    /// Shows the status panel with a message and restarts its show time (the `textAppear` beside the text).
    static void showStatus(engine::GameObject* status, engine::Text* statusText, std::string message);

    /// Plays a slot of the sound object (null: the one tagged "SM") once, layered, with a random pitch when
    /// asked.
    static void playSlot(engine::GameObject* sounds, SoundSlot slot, bool randomPitch);
};

} // namespace game
