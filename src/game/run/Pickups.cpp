/*
 * Applies a collected coin or boost to the run counters, the hero and the scene. Both collect
 * methods test that the pickup is alive before changing anything, so a call for one already gone
 * scores nothing. The status panel and sound helpers accept null pointers, so a pickup still
 * counts without them.
 */
#include "game/run/Pickups.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/ScoreManager.hpp"
#include "game/run/trauka.hpp"
#include "ui/Sounds.hpp"
#include "ui/textAppear.hpp"

namespace game {

bool Pickups::collectCoin(engine::GameObject& coin, engine::GameObject* sounds) {
    if (!coin.alive()) return false;
    playSlot(sounds, SoundSlot::Coin, true);
    // Only a level of exactly 1 doubles the coin; any other value adds one.
    ScoreManager::coins += ScoreManager::bought3 == 1 ? 2 : 1;
    coin.engine().destroy(coin);
    return true;
}

bool Pickups::collectBoost(engine::GameObject& pickup, GiraffeControl& gir, engine::Rigidbody2D& mainBody,
                           engine::Vec2 at, engine::GameObject* status, engine::Text* statusText,
                           engine::GameObject* sounds) {
    if (!pickup.alive()) return false;
    showStatus(status, statusText, "BOOST!!!");
    ScoreManager::boosts += 1;
    // The push follows the body's own axis, so a tilted hero is kicked along its tilt; away from
    // the centre of mass it also adds spin.
    mainBody.addImpulseAtPoint(mainBody.transform().right() * gir.kickForce, at);
    pickup.engine().destroy(pickup);
    gir.boost = true;
    playSlot(sounds, SoundSlot::Boost, false);
    return true;
}

void Pickups::startPull(engine::GameObject& magnetCol) {
    // Switched off before the parent check, so the reach goes off even when there is no coin above
    // it.
    if (auto* reach = magnetCol.getComponent<engine::CircleCollider2D>()) reach->setEnabled(false);
    engine::GameObject* coin = magnetCol.parent();
    if (!coin) return;
    if (auto* own = coin->getComponent<engine::CircleCollider2D>()) own->setEnabled(false);
    if (auto* pull = coin->getComponent<trauka>()) pull->setEnabled(true);
}

void Pickups::showStatus(engine::GameObject* status, engine::Text* statusText, std::string message) {
    if (status) status->setActive(true);
    if (!statusText) return;
    if (auto* appear = statusText->getComponent<textAppear>()) appear->timer = 0.0f;
    statusText->setText(std::move(message));
}

void Pickups::playSlot(engine::GameObject* sounds, SoundSlot slot, bool randomPitch) {
    // Passing the sound object saves this tag search; with no engine or no tagged object the call
    // ends silently.
    if (!sounds) {
        engine::Engine* e = engine::Engine::currentOrNull();
        if (!e) return;
        sounds = e->findWithTag(tags::kSounds);
        if (!sounds) return;
    }
    engine::AudioSource* source = Sounds::slot(sounds, slot);
    if (!source) return;
    if (randomPitch) {
        Sounds::PlayOncePitchRandom(source);
    } else {
        Sounds::PlayOnce(source);
    }
}

} // namespace game
