/*
 * Sorts what a body part touches by tag and hands it to Pickups: a coin needs just the touched
 * object and the sounds, a boost also the hero's controller and the body beside it.
 */
#include "game/run/CollectWithOtherParts.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/ObjectNames.hpp"
#include "game/run/GiraffeControl.hpp"
#include "game/run/Pickups.hpp"

namespace game {

void CollectWithOtherParts::start() {
    sounds = engine().findWithTag(tags::kSounds);
}

void CollectWithOtherParts::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& touched = other.gameObject();
    // A pickup no longer alive is skipped, so a late touch cannot collect it.
    if (!touched.alive()) return;
    if (touched.compareTag(tags::kCoin)) {
        Pickups::collectCoin(touched, sounds.get());
    } else if (touched.compareTag(tags::kBoost)) {
        GiraffeControl* controller = gir.get();
        if (!controller) return;
        auto* mainBody = controller->getComponent<engine::Rigidbody2D>();
        if (!mainBody) return;
        Pickups::collectBoost(touched, *controller, *mainBody, transform().position().xy(), status.get(),
                              statusText.get(), sounds.get());
    }
}

} // namespace game
