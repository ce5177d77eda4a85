#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The promotion panel's open button: hides the panel and follows the chosen app's store link, or opens the
/// social page a pseudo id names ("crossfacebook.<id>.<page>", "crosstwitter.<account>",
/// "crossinstagram.<user>", "crossyoutube.<user>").
class OpenCrossPromoLink : public engine::Component {
public:
    void openApp();
};

} // namespace game
