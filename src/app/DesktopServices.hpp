#pragma once

#include "platform/AdNetworkHouse.hpp"
#include "platform/AnalyticsDesktop.hpp"
#include "platform/ConsentSettings.hpp"
#include "platform/ConsentState.hpp"
#include "platform/FolderLock.hpp"
#include "platform/GameServicesDesktop.hpp"
#include "platform/Prefs.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/LinksBrowser.hpp"
#include "platform/StorageBrowser.hpp"
#include "platform/WebBrowser.hpp"
#else
#include "platform/LinksDesktop.hpp"
#include "platform/StorageDesktop.hpp"
#include "platform/WebDesktop.hpp"
#endif

#include <filesystem>
#include <optional>

namespace app {

/// A web page keeps the desktop's files in the browser's storage and has the browser fetch and open links.
#ifdef __EMSCRIPTEN__
using StorageKind = platform::StorageBrowser;
using WebKind = platform::WebBrowser;
using LinksKind = platform::LinksBrowser;
#else
using StorageKind = platform::StorageDesktop;
using WebKind = platform::WebDesktop;
using LinksKind = platform::LinksDesktop;
#endif

/// How the process uses the data folder.
enum class FolderUse {
    /// Plays and saves: holds the folder's lock for life (throws `platform::FolderBusy` when another process
    /// does) and clears away what interrupted saves left.
    Play,
    /// Keeps nothing (printing the profile or the services, the sandbox): no lock, so it works beside a
    /// running game.
    Look,
};

/// The desktop implementations of the platform services, registered in `platform::services()` for as long as
/// this object lives. Make it before any engine and keep it until the last one is gone.
class DesktopServices {
public:
    /// `ads` None leaves the game without an ad network; consent is still kept for analytics.
    DesktopServices(const std::filesystem::path& dataFolder, const platform::ConsentFlags& consent,
                    platform::AdsMode ads, platform::SignInMode signIn, FolderUse use);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    platform::StorageDesktop& storage() { return storage_; }
    platform::GameServicesDesktop& gameServices() { return gameServices_; }

private:
    StorageKind storage_;
    // Taken before the other services read their files.
    std::optional<platform::FolderLock> lock_;
    platform::Prefs prefs_;
    platform::AnalyticsDesktop analytics_;
    platform::GameServicesDesktop gameServices_;
    platform::ConsentState consent_;
    std::optional<platform::AdNetworkHouse> ads_;
    WebKind web_;
    LinksKind links_;
};

} // namespace app
