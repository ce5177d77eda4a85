#include "platform/LinksBrowser.hpp"

#include "platform/LinkRules.hpp"

#include <emscripten.h>

namespace platform {

namespace {

// The new tab loses its hold on the game's page. ("noopener" would make window.open answer null, so a
// refused popup could not be told from an opened one.) A popup blocker's refusal counts as not opened.
EM_JS(int, openTab, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

} // namespace

bool LinksBrowser::open(std::string_view url) {
    const std::optional<std::string> link = browserLink(url);
    return link && openTab(link->c_str()) != 0;
}

bool LinksBrowser::isInstalled(std::string_view) {
    return false;
}

} // namespace platform
