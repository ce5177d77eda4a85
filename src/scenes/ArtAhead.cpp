#include "scenes/ArtAhead.hpp"

#include "scenes/audio/SoundBank.hpp"
#include "scenes/backgrounds/BackgroundArt.hpp"
#include "scenes/pickups/PickupArt.hpp"

namespace scenes {

std::vector<std::jthread> prepareArtAhead() {
    // Roughly even shares: the menu backdrop alone costs about as much as the other layers together.
    std::vector<std::jthread> workers;
    workers.emplace_back([] { menuBackdropSprite(); });
    workers.emplace_back([] { farMountainsSprite(); });
    workers.emplace_back([] {
        cloudsSprite();
        nearHillsSprite();
        highCloudsSprite();
        starSprite();
        moonSprite();
    });
    workers.emplace_back([] { SoundBank::get(); });
    // Pickups appear mid-jump: painted here, they never cost a frame when the first one shows.
    workers.emplace_back([] {
        coinSprite();
        boostSprite();
        rimBackSprite();
        rimFrontSprite();
    });
    return workers;
}

} // namespace scenes
