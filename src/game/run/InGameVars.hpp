// Shows the single-player or two-player in-run overlay.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// Shows the single-player or the two-player overlay of the run.
class InGameVars : public engine::Component {
public:
    engine::Ref<engine::GameObject> single;
    engine::Ref<engine::GameObject> multi;

    void cText();

protected:
    void onEnable() override;
    void start() override;
};

} // namespace game
