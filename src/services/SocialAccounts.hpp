#pragma once

#include <string>
#include <string_view>

namespace game {

/// The maker's pages outside the game, and how each network's app links and web pages are spelt. Nothing is
/// built in: the names come from the installed links configuration (see LinksConfig), and a menu button
/// whose name is missing hides itself.
struct SocialAccounts {
    std::string facebookProfileId;
    std::string facebookPage;
    std::string twitterAccount;
    std::string youtubeChannel;
    /// The publisher name the Android store lists the maker's apps under.
    std::string publisher;

    /// What the menu links to; set by the app before any scene is built, empty until then.
    static SocialAccounts& current() {
        static SocialAccounts accounts;
        return accounts;
    }

    bool hasFacebook() const { return !facebookProfileId.empty() && !facebookPage.empty(); }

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
