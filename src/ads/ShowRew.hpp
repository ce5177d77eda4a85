// The shop's free-coins button, which shows a rewarded video.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// The shop's free-coins button: while it shows the offer picture, a press plays the rewarded video (or asks
/// for one) and the button goes quiet until the shop opens again. The shop binds `showR` to the button's
/// clicks and puts the offer picture on it while a video is loaded.
class ShowRew : public engine::Component {
public:
    /// The offer picture's name: the only sign that the offer stands.
    static constexpr const char* kOfferSprite = "bar_coins_freecoins";

    /// What the button shows once the video has been started.
    engine::Sprite spriteNoAd;
    /// Takes the focus after a press.
    engine::Ref<engine::GameObject> btn_go;

    void showR();
};

} // namespace game
