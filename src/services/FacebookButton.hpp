#pragma once

#include "engine/core/Component.hpp"

namespace game {

/// The menu button to the maker's Facebook page, through the Facebook app when it takes the link, else on the
/// web a second later.
/// Hidden when the links configuration has no account for it.
class FacebookButton : public engine::Component {
public:
    void fb();

protected:
    void awake() override;
    void onApplicationPause(bool paused) override;

private:
    // The game went to the background or came back since the press.
    bool leftApp = false;
};

} // namespace game
