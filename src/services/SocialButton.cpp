#include "services/SocialButton.hpp"

#include "services/AppThenWeb.hpp"
#include "services/ButtonPress.hpp"

namespace game {

namespace {
/// How long the app has to take the link before the web page opens.
constexpr float kAppWait = 1.0f;
} // namespace

void SocialButton::hideWithoutAccount(bool hasAccount) {
    if (!hasAccount) gameObject().setActive(false);
}

void SocialButton::openAppOrWeb(std::string_view button, std::string appLink, std::string webLink) {
    clickAndReport(button);
    startSequence(openAppThenWeb(leftApp, std::move(appLink), kAppWait, std::move(webLink), openLink));
}

void SocialButton::onApplicationPause(bool) {
    leftApp = true;
}

} // namespace game
