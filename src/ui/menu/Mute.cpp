/*
 * Flips the profile's sound flag and redraws the switches from it, so the images hold no state of
 * their own.
 */
#include "ui/menu/Mute.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "profile/UserData.hpp"
#include "services/ButtonPress.hpp"

namespace game {

void Mute::onEnable() {
    updateSprite();
}

void Mute::updateSprite() {
    if (auto* image = getComponent<engine::Image>()) {
        const UserData* profile = UserData::Instance.get();
        // Without a profile the image shows sound as on.
        image->sprite = profile && profile->mute != 0 ? mute : not_;
    }
}

void Mute::toggleMute() {
    toggle(engine());
}

void Mute::toggle(engine::Engine& engine) {
    UserData* profile = UserData::Instance.get();
    if (!profile) return;
    clickAndReport(profile->mute != 0 ? "Mute:OFF" : "Mute:ON");
    profile->mute = profile->mute != 0 ? 0 : 1;
    // The call is static and has no button of its own, so it refreshes the switches found among
    // the engine's live objects.
    for (const auto& o : engine.objects()) {
        if (auto* shown = o->alive() ? o->getComponent<Mute>() : nullptr) shown->updateSprite();
    }
    profile->Save();
}

} // namespace game
