#pragma once

#include <string>
#include <string_view>

namespace game {

/// The maker's pages outside the game, and how each network's app links and web pages are spelt.
struct SocialAccounts {
    static constexpr std::string_view facebookProfileId = "100064573129845";
    static constexpr std::string_view facebookPage = "rampflightgame";
    static constexpr std::string_view twitterAccount = "rampflightgame";
    static constexpr std::string_view youtubeChannel = "rampflightgame";
    /// The publisher name the Android store lists the maker's apps under.
    static constexpr std::string_view publisher = "Rampflight_Studio";

    static std::string facebookApp(std::string_view profileId) {
        return "fb://profile/" + std::string(profileId);
    }
    static std::string facebookWeb(std::string_view page) {
        return "https://www.facebook.com/" + std::string(page) + "?fref=ts";
    }
    static std::string twitterApp(std::string_view account) {
        return "twitter://user?screen_name=" + std::string(account);
    }
    static std::string twitterWeb(std::string_view account) {
        return "https://twitter.com/" + std::string(account);
    }
    static std::string youtubeWeb(std::string_view channel) {
        return "https://www.youtube.com/user/" + std::string(channel);
    }
    static std::string storePublisher(std::string_view name) {
        return "market://search?q=pub:" + std::string(name);
    }
};

} // namespace game
