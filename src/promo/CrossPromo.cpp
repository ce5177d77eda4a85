/*
 * Runs the promotion as two chained sequences on the one live copy. `start` launches `fetchFeed`,
 * which waits frame by frame for the reply and hands its text to `ProcessInfo`; that walks the
 * apps in feed order and starts `LoadAd` for the first one that qualifies. The choice is left in
 * the static `bId` and `crossLink`, which the panel's buttons read later. The social page methods
 * are independent of this and check their names before building a link.
 */
#include "promo/CrossPromo.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/ScreenStack.hpp"
#include "game/ObjectNames.hpp"
#include "platform/LinkRules.hpp"
#include "platform/Links.hpp"
#include "platform/Prefs.hpp"
#include "platform/Quoted.hpp"
#include "platform/Services.hpp"
#include "platform/Web.hpp"
#include "promo/DateTicks.hpp"
#include "promo/PromoEvents.hpp"
#include "promo/PromoFeed.hpp"
#include "promo/PromoFeedAddress.hpp"
#include "services/AppThenWeb.hpp"
#include "services/SocialAccounts.hpp"

#include <chrono>
#include <initializer_list>
#include <memory>

namespace game {

namespace {

constexpr std::string_view kStoreLink = "market://details?id=";
constexpr std::string_view kShownPrefix = "promo.shown.";
/// Long enough to tell a refused link apart in the log, short enough that a hostile one cannot flood it.
constexpr std::size_t kLoggedLinkLength = 200;

/// Where a web reply lands; it outlives the sequence that waits for it, should that one stop first.
template <class Reply> struct Pending {
    // The outer optional stays empty until a reply arrives, and the waiting loops poll exactly
    // that. A reply carrying an error fills it too, so a failure also ends the wait.
    std::shared_ptr<std::optional<Reply>> slot = std::make_shared<std::optional<Reply>>();
    auto callback() const {
        return [slot = slot](Reply r) { *slot = std::move(r); };
    }
};

// Without a preferences store the marker reads as 0, the same as ads being on.
int adsMarker() {
    platform::Prefs* prefs = platform::services().prefs;
    return prefs ? prefs->getInt(prefkeys::kAdFree) : 0;
}

// Earlier versions kept the time under the bare bundle id; it is moved under the prefix the first time the
// app comes up. Only text is moved: every key of the game's own holds a number.
void adoptBareKey(platform::Prefs& prefs, const std::string& bundleId) {
    const std::string key = CrossPromo::shownKey(bundleId);
    // A time already under the prefixed key wins, so a leftover bare key cannot replace it.
    if (prefs.hasKey(key)) return;
    const std::string old = prefs.getString(bundleId);
    if (old.empty()) return;
    // Written before the old key is deleted, so the time is under at least one key throughout.
    prefs.setString(key, old);
    prefs.deleteKey(bundleId);
}

// The names come from the feed's pseudo bundle ids and are spliced into links: one that is not a plain
// account name opens nothing, and is one error.
bool accountNames(std::initializer_list<std::string_view> names) {
    // Stops at the first bad name, so two bad names still give one error.
    for (std::string_view name : names) {
        if (platform::isAccountName(name)) continue;
        promoError("Cross Promotion: not an account name: " +
                   platform::quoted(name.substr(0, kLoggedLinkLength)));
        return false;
    }
    return true;
}

} // namespace

std::string CrossPromo::shownKey(std::string_view bundleId) {
    return std::string(kShownPrefix) + std::string(bundleId);
}

CrossPromo::CrossPromo() : url(PromoFeedAddress::current) {}

void CrossPromo::awake() {
    if (!Instance.claim(*this)) {
        // A second copy on the live copy's own object must leave that object alone, since
        // destroying it would remove the live copy as well.
        if (&Instance->gameObject() != &gameObject()) engine().destroy(gameObject());
        return;
    }
    engine().dontDestroyOnLoad(gameObject());
    // Set before any banner is fetched: `LoadAd` uses it to choose the image slot that belongs to
    // the layout activated here.
    land = landscape;
    if (promoP) promoP->setActive(!land);
    if (promoL) promoL->setActive(land);
}

void CrossPromo::start() {
    if (Instance.get() == this) startSequence(fetchFeed());
}

void CrossPromo::onApplicationPause(bool) {
    leftApp = true;
}

// Whole seconds since 1970 as text: 1700000000.9 seconds gives "1700000000". As part of the query
// it makes the address differ from one second to the next.
std::string CrossPromo::randEnding() const {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(utcNow().time_since_epoch()).count());
}

engine::Sequence CrossPromo::fetchFeed() {
    platform::Web* web = platform::services().web;
    // The preferences check matters beyond this line: `TimeCheck` and `storeNow` dereference the
    // store without testing it and rely on being reached only through here.
    if (adsMarker() > 0 || url.empty() || !web || !platform::services().prefs) {
        co_await engine::nextFrame();
        co_return;
    }
    Pending<platform::WebText> reply;
    web->getText(url + "?t=" + randEnding(), reply.callback());
    while (!*reply.slot) co_await engine::nextFrame();
    const platform::WebText& feed = **reply.slot;
    if (feed.error.empty())
        ProcessInfo(feed.body);
    else
        promoError(feed.error);
}

// An app that is installed or was shown recently is passed over, but a malformed entry ends the
// whole pass, so the apps listed after it are not considered. Entries behind the chosen one are
// never examined.
void CrossPromo::ProcessInfo(const std::string& jsonString) {
    const PromoFeed feed = PromoFeed::parse(jsonString);
    if (!feed.parsed()) return promoError("Cross Promotion: the feed is not a JSON object");
    const std::optional<std::string> on = feed.on();
    if (!on) return promoError("Cross Promotion: the feed has no settings[0].on");
    // Only the exact text "1" turns the promotion on; any other value ends quietly, without an
    // error.
    if (*on != "1") return;
    const std::optional<std::size_t> count = feed.appCount();
    if (!count) return promoError("Cross Promotion: the feed has no apps list");
    for (std::size_t i = 0; i < *count; ++i) {
        const std::string at = "Cross Promotion: apps[" + std::to_string(i) + "]";
        const std::optional<std::string> b = feed.bundleId(i);
        if (!b) return promoError(at + " has no bundleId");
        // Tested before the interval is read, so an installed app with a missing interval does not
        // end the pass.
        if (isInstalled(*b)) continue;
        const std::optional<std::int32_t> n = feed.interval(i);
        if (!n) return promoError(at + " has no interval of decimal digits");
        const std::optional<bool> due = TimeCheck(*n, *b);
        if (!due) return promoError(at + " was stored at a time that is not a date");
        if (!*due) {
            promoEvent("Cross Promotion:Already showed:" + *b, 0.0f);
            continue;
        }
        const std::optional<std::string> image = feed.image(i);
        if (!image) return promoError(at + " has no image");
        // Set before the sequence starts, because `LoadAd` names this id in its show event.
        bId = *b;
        startSequence(LoadAd(*image));
        crossLink = std::string(kStoreLink) + *b;
        // Records the moment of choice, not of display, so a banner that then fails to download
        // still uses up the app's interval.
        storeNow(*b);
        return;
    }
}

bool CrossPromo::isInstalled(const std::string& bundleID) {
    // Without the links service every app counts as not installed and stays a candidate.
    platform::Links* links = platform::services().links;
    if (!links || !links->isInstalled(bundleID)) return false;
    promoEvent("Cross Promotion:Already installed:" + bundleID, 0.0f);
    return true;
}

void CrossPromo::storeNow(const std::string& bundleId) {
    platform::Prefs& prefs = *platform::services().prefs;
    prefs.setString(shownKey(bundleId), DateTicks::toText(utcNow()));
    prefs.save();
}

// Tells whether enough time has passed since the app was last picked. An app with no stored time
// is due at once and gets the current time.
std::optional<bool> CrossPromo::TimeCheck(std::int32_t seconds, const std::string& bundleId) {
    platform::Prefs& prefs = *platform::services().prefs;
    adoptBareKey(prefs, bundleId);
    const std::string stored = prefs.getString(shownKey(bundleId));
    if (stored.empty()) {
        storeNow(bundleId);
        return true;
    }
    const std::optional<DateTicks::Stored> then = DateTicks::fromText(stored);
    if (!then) return std::nullopt;
    const std::int32_t e = DateTicks::secondsBetween(*then, utcNow());
    // The interval must be exceeded, not just reached: with 3600, an elapsed 3600 is not due and
    // 3601 is. A negative result means the stored time lies in the future, as after the clock was
    // set back; it counts as due, or the app could stay blocked until that time came round.
    return e > seconds || e < 0;
}

// Takes the link by value because the sequence outlives the `ProcessInfo` call that supplied it; a
// reference would dangle after the first wait.
engine::Sequence CrossPromo::LoadAd(std::string link) {
    platform::Web* web = platform::services().web;
    if (!web) co_return;
    Pending<platform::WebImage> reply;
    web->getImage(link, reply.callback());
    while (!*reply.slot) co_await engine::nextFrame();
    const platform::WebImage& banner = **reply.slot;
    if (!banner.error.empty()) {
        promoError(banner.error);
        co_return;
    }
    if (engine::RawImage* slot = land ? imgLandscape.get() : img.get()) slot->texture = banner.texture;
    // The marker is read again since the download spans frames and ads may have been switched off
    // meanwhile.
    if (adsMarker() <= 0) {
        // A dialog of its own that waits while an ad is up.
        if (crossPromo) engine::ScreenStack::of(engine()).open(*crossPromo);
        promoEvent("Cross Promotion:Show:" + bId, 1.0f);
    }
}

// Static, so it can also be handed to `openAppThenWeb` as the function that opens each link. A
// missing links service is reported like a refused link.
void CrossPromo::openURL(std::string_view link) {
    platform::Links* links = platform::services().links;
    if (links && links->open(link)) return;
    promoError("Cross Promotion: cannot open " + std::string(link.substr(0, kLoggedLinkLength)));
}

void CrossPromo::OpenFacebookPage(std::string_view profileID, std::string_view profilePage) {
    // Both names are checked up front, as the id goes into the app link and the page into the web
    // link.
    if (!accountNames({profileID, profilePage})) return;
    startSequence(openAppThenWeb(leftApp, SocialAccounts::facebookApp(profileID), 1.0f,
                                 SocialAccounts::facebookWeb(profilePage), openURL));
}

void CrossPromo::OpenTwitterPage(std::string_view account) {
    if (!accountNames({account})) return;
    startSequence(openAppThenWeb(leftApp, SocialAccounts::twitterApp(account), 0.5f,
                                 SocialAccounts::twitterWeb(account), openURL));
}

void CrossPromo::OpenInstagramPage(std::string_view username) {
    if (!accountNames({username})) return;
    startSequence(openAppThenWeb(leftApp, "instagram://user?username=" + std::string(username), 1.0f,
                                 "https://www.instagram.com/" + std::string(username), openURL));
}

// There is no app link to try first, so this needs no sequence.
void CrossPromo::OpenYoutubePage(std::string_view username) {
    if (!accountNames({username})) return;
    leftApp = false;
    openURL(SocialAccounts::youtubeWeb(username));
}

} // namespace game
