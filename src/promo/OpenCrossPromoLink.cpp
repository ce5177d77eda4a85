/*
 * Handles a press on the promotion: it reports the click, closes the panel and then decides from
 * the text of the stored link where to go. A link containing one of four markers is cut at its
 * dots and passed to the matching social page method; any other is opened unchanged.
 */
#include "promo/OpenCrossPromoLink.hpp"

#include "engine/ui/ScreenStack.hpp"
#include "engine/core/GameObject.hpp"
#include "promo/CrossPromo.hpp"
#include "promo/PanelButtons.hpp"
#include "promo/PromoEvents.hpp"

#include <string>
#include <vector>

namespace game {

namespace {

// Keeps empty pieces, so there is always at least one part. The views point into `text`, which
// must outlive them.
std::vector<std::string_view> splitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

} // namespace

void OpenCrossPromoLink::openApp() {
    promoEvent("Cross Promotion:Clicked to open:" + CrossPromo::bId, 1.0f);
    CrossPromo* promo = CrossPromo::Instance.get();
    if (!promo) return;
    if (engine::GameObject* panel = promo->crossPromo.get()) {
        setButtonsInteractable(*panel, false);
        engine::ScreenStack::of(engine()).close(*panel);
    }
    const std::string& link = CrossPromo::crossLink;
    const std::vector<std::string_view> part = splitAtDots(link);
    // A pseudo id with too few parts opens nothing: the panel is already hidden.
    if (link.find("crossfacebook") != std::string::npos) {
        if (part.size() > 2) promo->OpenFacebookPage(part[1], part[2]);
    } else if (link.find("crosstwitter") != std::string::npos) {
        if (part.size() > 1) promo->OpenTwitterPage(part[1]);
    } else if (link.find("crossinstagram") != std::string::npos) {
        if (part.size() > 1) promo->OpenInstagramPage(part[1]);
    } else if (link.find("crossyoutube") != std::string::npos) {
        if (part.size() > 1) promo->OpenYoutubePage(part[1]);
    } else {
        CrossPromo::openURL(link);
    }
}

} // namespace game
