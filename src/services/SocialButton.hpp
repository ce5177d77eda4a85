#pragma once

#include "engine/core/Component.hpp"

#include <string>
#include <string_view>

namespace game {

/// What the menu's buttons to the maker's accounts in a social app share: the press opens the account in the
/// app when it takes the link, else on the web a second later.
class SocialButton : public engine::Component {
protected:
    /// Hides the button when the links configuration has no account for it: a link to nobody would be a dead
    /// button.
    void hideWithoutAccount(bool hasAccount);
    /// Reports the press as `button`'s, then opens `appLink`, and `webLink` a second later unless the game
    /// went to the background meanwhile.
    void openAppOrWeb(std::string_view button, std::string appLink, std::string webLink);

    void onApplicationPause(bool paused) override;

private:
    // The game went to the background or came back since the press.
    bool leftApp = false;
};

} // namespace game
