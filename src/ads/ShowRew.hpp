#pragma once

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace game {

/// The shop's free-coins button: while it shows the offer picture, a press starts the rewarded video and the
/// button stays unpressable until the shop opens again.
class ShowRew : public engine::Component {
public:
    /// The picture once the video has been started.
    engine::Sprite spriteNoAd;
    /// Takes the focus after the press.
    engine::Ref<engine::GameObject> btn_go;

    /// Does nothing unless the offer is on and the player has not turned ads off.
    void showR();
};

} // namespace game
