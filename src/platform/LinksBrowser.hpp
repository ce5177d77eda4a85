#pragma once

#include "platform/Links.hpp"

namespace platform {

/// Links in a web page: `open` hands what `browserLink` allows to window.open in a new tab that gets no
/// hold on the game's page. No other app is ever installed as far as a page can tell, so the game's
/// deep links fall back to the web pages they have.
class LinksBrowser : public Links {
public:
    bool open(std::string_view url) override;
    bool isInstalled(std::string_view bundleId) override;
};

} // namespace platform
