#pragma once

#include "services/SocialButton.hpp"

namespace game {

/// The menu button to the maker's Twitter account, through the Twitter app when it takes the link, else on
/// the web a second later.
/// Hidden when the links configuration has no account for it.
class Twitter : public SocialButton {
public:
    void tw();

protected:
    void awake() override;
};

} // namespace game
