#pragma once

#include "services/SocialButton.hpp"

namespace game {

/// The menu button to the maker's Facebook page, through the Facebook app when it takes the link, else on the
/// web a second later.
/// Hidden when the links configuration has no account for it.
class FacebookButton : public SocialButton {
public:
    void fb();

protected:
    void awake() override;
};

} // namespace game
