#include "scenes/art/ArtAhead.hpp"

#include "scenes/audio/SoundBank.hpp"
#include "scenes/backgrounds/BackgroundArt.hpp"

namespace scenes {

std::vector<std::jthread> prepareArtAhead() {
    // Roughly even shares: the menu backdrop alone costs about as much as the other layers together.
    std::vector<std::jthread> workers;
    workers.emplace_back([] { menuBackdropSprite(); });
    workers.emplace_back([] { farMountainsSprite(); });
    workers.emplace_back([] {
        cloudsSprite();
        nearHillsSprite();
        skySprite();
    });
    workers.emplace_back([] { SoundBank::get(); });
    return workers;
}

} // namespace scenes
