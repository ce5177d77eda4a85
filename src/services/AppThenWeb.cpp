/*
 * Runs the app-then-web fallback as a coroutine and supplies the plain link opener it can use.
 */
#include "services/AppThenWeb.hpp"

#include "platform/Links.hpp"
#include "platform/Services.hpp"

namespace game {

engine::Sequence openAppThenWeb(bool& leftApp, std::string deepLink, float wait, std::string webPage,
                                std::function<void(std::string_view)> open) {
    // Cleared before opening, so a pause from before this press cannot suppress the web page.
    leftApp = false;
    open(deepLink);
    co_await engine::waitSeconds(wait);
    if (!leftApp)
        open(webPage);
    else
        leftApp = false;
}

void openLink(std::string_view url) {
    if (platform::Links* links = platform::services().links) links->open(url);
}

} // namespace game
