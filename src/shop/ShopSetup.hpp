#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

#include <array>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

/// The shop on the hero selection screen: the animal and powerup carousels, the coin balance and the
/// free-coins button's picture. It keeps only the two carousel positions; everything else is read from the
/// profile each time it draws. Every field but the positions and colours is scene data.
class ShopSetup : public engine::Component {
public:
    /// The live shop of the scene, taken by each copy when it is created.
    inline static engine::CurrentInstance<ShopSetup> Instance;

    engine::Ref<engine::Text> bank;
    std::array<int, 6> costs{};
    std::array<int, 6> limits{};
    std::array<std::string, 4> animalTitles;
    std::array<std::string, 4> animalDescriptions;
    std::array<engine::Sprite, 4> animalIconsEnabled;
    std::array<engine::Sprite, 4> animalIconsDisabled;
    std::array<engine::Sprite, 6> powerupImages;
    std::array<std::string, 6> powerupTitles;
    std::array<std::string, 6> powerupDescriptions;

    engine::Ref<engine::Text> animalDescription;
    engine::Ref<engine::Image> animalIcon;
    engine::Ref<engine::Text> animalPrice;
    engine::Ref<engine::Image> animalButtonImage;
    engine::Ref<engine::Text> powerupDescription;
    engine::Ref<engine::Image> poweruplIcon;
    engine::Ref<engine::Text> powerupPrice;
    engine::Ref<engine::Text> powerupBought;
    engine::Ref<engine::Image> powerupButtonImage;
    /// The coin beside the animal price, shown while the animal on show is for sale.
    engine::Ref<engine::GameObject> animalCoin;

    engine::Sprite buy, buy_disabled, use, use_disabled;
    /// Free-coins faces: a video is ready, none is.
    engine::Sprite ad, noad;
    /// The free-coins button's picture; the button is on the same object.
    engine::Ref<engine::Image> adsBtn;

    /// Price colours: the player cannot afford the item, or can.
    engine::Color redC;
    engine::Color yellowC;

    int currentAnimal = 0;
    int currentPowerup = 0;

    /// Redraws both carousels and the balance; shows the free-coins offer while a video is loaded, unless
    /// the player is ad-free.
    void updateShop();
    void updateAnimals();
    void updatePowerups();

protected:
    void awake() override;
    /// Resets the free-coins button (its picture and pressability) and redraws.
    void onEnable() override;
};

} // namespace game
