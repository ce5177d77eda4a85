#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/CurrentInstance.hpp"
#include "engine/core/Sequence.hpp"
#include "platform/UtcTime.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class RawImage;
} // namespace engine

namespace game {

/// Advertises the maker's other apps: once per launch it fetches the feed, picks the first listed app that
/// is neither installed nor shown too recently, remembers when it picked it, downloads its banner and shows
/// the promotion panel. Also opens social pages through their apps, falling back to their web pages.
///
/// One live copy survives scene loads; later copies remove their objects. Off while the preferences'
/// "ads" is above 0.
class CrossPromo : public engine::Component {
public:
    inline static engine::CurrentInstance<CrossPromo> Instance;
    /// Copy of `landscape` for the panel.
    inline static bool land = false;
    /// "market://details?id=" + the chosen bundle id; set once per process.
    inline static std::string crossLink;
    /// The chosen bundle id; set once per process.
    inline static std::string bId;

    // Scene data.
    engine::Ref<engine::GameObject> promoBot;
    engine::Ref<engine::GameObject> promoP;
    engine::Ref<engine::GameObject> promoL;
    bool landscape = false;
    engine::Ref<engine::RawImage> img;
    engine::Ref<engine::RawImage> imgLandscape;
    engine::Ref<engine::GameObject> crossPromo;

    /// The current UTC time; tests set a fixed one before the first frame.
    platform::WallClock utcNow = platform::systemWallClock();

    CrossPromo();

    /// Open a page through its app, then its web page unless the game lost focus in the meantime.
    void OpenFacebookPage(std::string_view profileID, std::string_view profilePage);
    void OpenTwitterPage(std::string_view account);
    void OpenInstagramPage(std::string_view username);
    /// The web page at once.
    void OpenYoutubePage(std::string_view username);
    /// The preferences key of the time an app was last shown. Bundle ids come from the feed, so they live
    /// under a prefix of their own, where no feed can name one of the game's own keys.
    static std::string shownKey(std::string_view bundleId);
    /// Opens `link` through the platform; a refused or failed one is an error event.
    static void openURL(std::string_view link);

protected:
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Sequence fetchFeed();
    void ProcessInfo(const std::string& jsonString);
    bool isInstalled(const std::string& bundleID);
    /// None when the stored time is not a date value: the feed's processing ends there.
    std::optional<bool> TimeCheck(std::int32_t seconds, const std::string& bundleId);
    engine::Sequence LoadAd(std::string link);
    std::string randEnding() const;
    /// Writes the current UTC time under `shownKey(bundleId)` and saves the store.
    void storeNow(const std::string& bundleId);

    std::string url;
    bool leftApp = false;
};

} // namespace game
